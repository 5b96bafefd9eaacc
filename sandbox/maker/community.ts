/** The community's calendar, its poll and its ideas board. */
import { defineService, found, Refusal } from "../core";
import { fromNow, HOUR_MS, DAY_MS } from "../make/time";
import { pushToAll } from "./realtime";
import { requireUser } from "./users";

interface CommunityEvent {
  id: string;
  title: string;
  /** From now, so that the calendar never runs out. */
  inMs: number;
  server: string | null;
  interested: Set<string>;
  /** People who are not users of the sandbox. */
  crowd: number;
}

interface Poll {
  id: string;
  question: string;
  options: string[];
  counts: number[];
  /** The option index by UUID. */
  votes: Map<string, number>;
}

interface Idea {
  id: string;
  title: string;
  status: "OPEN" | "PLANNED" | "IN_PROGRESS" | "DONE";
  crowd: number;
  voters: Set<string>;
}

const event = (id: string, title: string, inMs: number, server: string | null, crowd: number): CommunityEvent => ({
  id,
  title,
  inMs,
  server,
  crowd,
  interested: new Set(),
});

const idea = (id: string, title: string, status: Idea["status"], crowd: number): Idea => ({
  id,
  title,
  status,
  crowd,
  voters: new Set(),
});

export const community = defineService({
  savedAs: "community",
  state: () => ({
    events: [
      event("bedwars-night", "Bed Wars Night", 2 * HOUR_MS + 14 * 60_000, "play.orvel.example", 318),
      event("tiny-castles", "Build contest: Tiny Castles", 3 * DAY_MS, null, 142),
    ],
    polls: [
      {
        id: "next-mode",
        question: "Which mode should we add next?",
        options: ["Sky Wars", "Parkour race", "Capture the flag", "The Bridge"],
        counts: [412, 233, 180, 305],
        votes: new Map(),
      },
    ] as Poll[],
    ideas: [
      idea("zoom-smooth", "Smooth zoom with the mouse wheel", "IN_PROGRESS", 892),
      idea("party-voice", "Voice chat for parties", "PLANNED", 774),
      idea("replay", "Replay mod built in", "OPEN", 651),
      idea("fps-graph", "An FPS graph in the HUD editor", "DONE", 540),
      idea("clan-wars", "Clan wars on weekends", "OPEN", 433),
      idea("themes", "Launcher colour themes", "OPEN", 201),
    ],
  }),
  routes(on, state, sandbox) {
    on.get("/api/v1/events", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const shown = state().events.map(({ id, title, inMs, server, interested, crowd }) => ({
        id,
        title,
        startsAt: fromNow(inMs),
        server,
        interested: crowd + interested.size,
        reminded: interested.has(uuid),
      }));
      return { events: shown };
    });

    const remind = (id: string, uuid: string, on: boolean) => {
      const chosen = found(
        state().events.find((candidate) => candidate.id === id),
        "That event is over.",
      );
      if (on) chosen.interested.add(uuid);
      else chosen.interested.delete(uuid);
      return { interested: chosen.crowd + chosen.interested.size };
    };
    on.post("/api/v1/events/:id/remind", (request) =>
      remind(request.params.id, requireUser(sandbox, request).uuid, true),
    );
    on.delete("/api/v1/events/:id/remind", (request) =>
      remind(request.params.id, requireUser(sandbox, request).uuid, false),
    );

    on.get("/api/v1/polls", (request) => {
      const { uuid } = requireUser(sandbox, request);
      return { open: state().polls.map((poll) => pollShownTo(poll, uuid)) };
    });

    on.post("/api/v1/polls/:id/vote", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const poll = found(
        state().polls.find(({ id }) => id === request.params.id),
        "That poll has closed.",
      );
      const { option } = request.json<{ option: number }>();
      if (!Number.isInteger(option) || option < 0 || option >= poll.options.length)
        throw new Refusal(400, "Pick one of the answers.");
      const before = poll.votes.get(uuid);
      if (before !== undefined) poll.counts[before]! -= 1;
      poll.counts[option]! += 1;
      poll.votes.set(uuid, option);
      pushToAll(sandbox, { type: "pollVotes", pollId: poll.id, counts: poll.counts, total: totalOf(poll) });
      return { poll: pollShownTo(poll, uuid) };
    });

    on.get("/api/v1/suggestions", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const ideas = [...state().ideas].sort((a, b) => votesOf(b) - votesOf(a));
      const suggestions = ideas.map((shown) => ({
        id: shown.id,
        title: shown.title,
        status: shown.status,
        votes: votesOf(shown),
        voted: shown.voters.has(uuid),
      }));
      return { suggestions };
    });

    on.post("/api/v1/suggestions/:id/vote", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const chosen = found(
        state().ideas.find(({ id }) => id === request.params.id),
        "That idea is gone.",
      );
      if (chosen.voters.has(uuid)) chosen.voters.delete(uuid);
      else chosen.voters.add(uuid);
      return { voted: chosen.voters.has(uuid), votes: votesOf(chosen) };
    });
  },
});

const totalOf = ({ counts }: Poll) => counts.reduce((sum, count) => sum + count, 0);
const votesOf = ({ crowd, voters }: Idea) => crowd + voters.size;

function pollShownTo(poll: Poll, uuid: string) {
  const { id, question, options, counts } = poll;
  return { id, question, options, counts, total: totalOf(poll), myVote: poll.votes.get(uuid) ?? null };
}
