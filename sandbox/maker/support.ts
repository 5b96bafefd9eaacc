/** Support tickets, answered by a made-up member of staff, and the assistant that tries to help first. */
import { defineService, found, Refusal, type Sandbox } from "../core";
import { randomHex } from "../make/digest";
import { DAY_MS } from "../make/time";
import { pushTo } from "./realtime";
import { requireUser, type User } from "./users";

const CATEGORIES = ["BUG", "PAYMENT", "ACCOUNT", "REPORT", "OTHER"];
const REOPEN_MS = 14 * DAY_MS;
const STAFF = { uuid: "0f7e0000000000000000000000057aff", username: "Wren" };

type Status = "OPEN" | "PENDING" | "RESOLVED" | "CLOSED";

interface Author {
  uuid: string;
  username: string;
}

interface ThreadItem {
  id: string;
  event?: string;
  body?: string;
  author?: Author;
  fromStaff: boolean;
  createdAt: string;
}

interface Ticket {
  number: number;
  owner: string;
  subject: string;
  category: string;
  status: Status;
  createdAt: string;
  updatedAt: string;
  closedAt: string | null;
  rating?: number;
  thread: ThreadItem[];
}

interface Conversation {
  messages: { role: string; content: string }[];
}

/** What the staff member says, by how many answers they gave before. */
const STAFF_LINES = [
  "Hi! Thanks for writing in. Could you tell me which version you were on, and whether it happens every time?",
  "Thanks, that helps a lot. I've fixed it on our side: restart the launcher and it should be back. I'll mark this as resolved, but reply here if it isn't.",
];

/** The assistant's answers: the first rule whose words match speaks; some hand the talk to a person. */
const ASSISTANT_RULES: { words: RegExp; reply: string; escalate?: { category: string; subject: string } }[] = [
  {
    words: /\b(coins?|paid|payment|refund|receipt)\b/i,
    reply: "Payments can take a few minutes. If your coins still haven't arrived, a person needs to look it up.",
    escalate: { category: "PAYMENT", subject: "Coins didn't arrive" },
  },
  {
    words: /\b(fps|lag|slow|stutter)\b/i,
    reply: "Try the FPS graphics profile in Versions, and give the game 4 GB of memory in Settings. Better?",
  },
  {
    words: /\b(crash|crashes|crashed|freeze)\b/i,
    reply: "Open Versions and choose Repair on that version: it checks every file. Does it still crash after that?",
  },
  {
    words: /\b(cosmetic|cape|hat|wings)\b/i,
    reply: "Equip it again in the Locker, then rejoin the server. Cosmetics show to players who use Orvel too.",
  },
];

const FALLBACK = "I'm not sure I can fix that one myself. Want me to pass it to the team?";
const OTHER_TOPIC = { category: "OTHER", subject: "Help from the assistant" };

export const support = defineService({
  savedAs: "support",
  state: () => ({
    tickets: [] as Ticket[],
    lastNumber: 1040,
    assistantEnabled: true,
    /** How long staff take to answer. */
    replyMs: 2500,
    /** Staff answers so far, by ticket number. */
    answered: new Map<number, number>(),
  }),
  routes(on, state, sandbox) {
    const own = (user: User, number: string) =>
      found(
        state().tickets.find((ticket) => ticket.number === Number(number) && ticket.owner === user.uuid),
        "That ticket doesn't exist.",
      );

    on.get("/api/v1/tickets", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const mine = state().tickets.filter((ticket) => ticket.owner === uuid);
      return { tickets: mine.sort((a, b) => b.updatedAt.localeCompare(a.updatedAt)).map(shown) };
    });

    on.get("/api/v1/tickets/assistant", (request) => {
      requireUser(sandbox, request);
      return { enabled: state().assistantEnabled };
    });

    on.post("/api/v1/tickets/assistant", (request) => {
      requireUser(sandbox, request);
      return assistantAnswer(request.json<Conversation>());
    });

    on.post("/api/v1/tickets/assistant/escalate", (request) => {
      const user = requireUser(sandbox, request);
      const { category, subject, note, messages } = request.json<
        Conversation & { category: string; subject: string; note: string }
      >();
      const ticket = openTicket(sandbox, user, { category, subject, body: transcript(messages, note) });
      return { ticket: shown(ticket) };
    });

    on.get("/api/v1/tickets/:number", (request) => ({
      ticket: shown(own(requireUser(sandbox, request), request.params.number)),
    }));

    on.post("/api/v1/tickets", (request) => {
      const user = requireUser(sandbox, request);
      return { ticket: shown(openTicket(sandbox, user, request.json<Draft>())) };
    });

    on.post("/api/v1/tickets/:number/messages", (request) => {
      const user = requireUser(sandbox, request);
      const ticket = own(user, request.params.number);
      if (ticket.status === "CLOSED") throw new Refusal(409, "This ticket is closed. Reopen it to reply.");
      const body = checkedText(request.json<{ body: string }>().body, 1, 5000, "Write a reply first.");
      addItem(ticket, { body, author: user, fromStaff: false });
      setStatus(ticket, "OPEN");
      answerLater(sandbox, ticket);
      return { ticket: shown(ticket) };
    });

    on.post("/api/v1/tickets/:number/close", (request) => {
      const user = requireUser(sandbox, request);
      const ticket = own(user, request.params.number);
      if (ticket.status === "CLOSED") throw new Refusal(409, "This ticket is already closed.");
      addItem(ticket, { event: "status:CLOSED", author: user, fromStaff: false });
      setStatus(ticket, "CLOSED");
      return { ticket: shown(ticket) };
    });

    on.post("/api/v1/tickets/:number/rate", (request) => {
      const ticket = own(requireUser(sandbox, request), request.params.number);
      const { rating } = request.json<{ rating: number; note: string }>();
      if (ticket.status !== "RESOLVED" && ticket.status !== "CLOSED")
        throw new Refusal(409, "You can rate a ticket once it's resolved.");
      if (ticket.rating) throw new Refusal(409, "You already rated this ticket.");
      if (!Number.isInteger(rating) || rating < 1 || rating > 5) throw new Refusal(400, "Choose 1 to 5 stars.");
      ticket.rating = rating;
      return { ticket: shown(ticket) };
    });

    on.post("/api/v1/tickets/:number/reopen", (request) => {
      const user = requireUser(sandbox, request);
      const ticket = own(user, request.params.number);
      const closedAt = ticket.closedAt ? Date.parse(ticket.closedAt) : NaN;
      if (ticket.status !== "CLOSED" || !(Date.now() - closedAt < REOPEN_MS))
        throw new Refusal(409, "This ticket can't be reopened. Open a new one instead.");
      addItem(ticket, { event: "status:OPEN", author: user, fromStaff: false });
      setStatus(ticket, "OPEN");
      return { ticket: shown(ticket) };
    });
  },
});

interface Draft {
  category: string;
  subject: string;
  body: string;
}

const shown = ({ owner: _owner, ...ticket }: Ticket) => ticket;

function checkedText(text: unknown, min: number, max: number, refusal: string): string {
  const trimmed = typeof text === "string" ? text.trim() : "";
  if (trimmed.length < min || trimmed.length > max) throw new Refusal(400, refusal);
  return trimmed;
}

function openTicket(sandbox: Sandbox, user: User, { category, subject, body }: Draft): Ticket {
  if (!CATEGORIES.includes(category)) throw new Refusal(400, "Choose what the ticket is about.");
  const state = sandbox.state(support);
  const now = new Date().toISOString();
  const ticket: Ticket = {
    number: ++state.lastNumber,
    owner: user.uuid,
    subject: checkedText(subject, 4, 120, "Write a subject of 4 to 120 characters."),
    category,
    status: "OPEN",
    createdAt: now,
    updatedAt: now,
    closedAt: null,
    thread: [],
  };
  addItem(ticket, {
    body: checkedText(body, 10, 20_000, "Write 10 to 20,000 characters about the problem."),
    author: user,
  });
  state.tickets.push(ticket);
  answerLater(sandbox, ticket);
  return ticket;
}

function addItem(ticket: Ticket, item: Omit<ThreadItem, "id" | "createdAt" | "fromStaff"> & { fromStaff?: boolean }) {
  const { uuid, username } = item.author ?? {};
  const author = uuid && username ? { uuid, username } : undefined;
  ticket.thread.push({ fromStaff: false, ...item, author, id: randomHex(6), createdAt: new Date().toISOString() });
  ticket.updatedAt = new Date().toISOString();
}

function setStatus(ticket: Ticket, status: Status) {
  ticket.status = status;
  ticket.closedAt = status === "CLOSED" ? new Date().toISOString() : null;
}

/** The staff member answers after a while, and tells the player through the live connection. */
function answerLater(sandbox: Sandbox, ticket: Ticket) {
  const state = sandbox.state(support);
  const answer = () => {
    if (ticket.status !== "OPEN") return;
    const count = state.answered.get(ticket.number) ?? 0;
    state.answered.set(ticket.number, count + 1);
    addItem(ticket, { body: STAFF_LINES[Math.min(count, STAFF_LINES.length - 1)], author: STAFF, fromStaff: true });
    if (count === 0) setStatus(ticket, "PENDING");
    else {
      addItem(ticket, { event: "status:RESOLVED", author: STAFF, fromStaff: true });
      setStatus(ticket, "RESOLVED");
    }
    pushTo(sandbox, ticket.owner, { type: "ticket", number: ticket.number, subject: ticket.subject });
  };
  setTimeout(answer, state.replyMs).unref();
}

/** Answers the player's newest words; after a second try without a fix, it offers a person. */
function assistantAnswer({ messages }: Conversation) {
  if (!Array.isArray(messages) || messages.length === 0) throw new Refusal(400, "Say something first.");
  const said = messages.filter(({ role }) => role === "user").map(({ content }) => content);
  const rule = ASSISTANT_RULES.find(({ words }) => words.test(said.at(-1) ?? ""));
  const tries = said.length;
  if (rule) return { reply: rule.reply, escalate: rule.escalate ?? (tries > 2 ? OTHER_TOPIC : undefined) };
  return { reply: FALLBACK, escalate: tries > 1 ? OTHER_TOPIC : undefined };
}

function transcript(messages: Conversation["messages"], note: string): string {
  const lines = (messages ?? []).map(({ role, content }) => `${role === "user" ? "Player" : "Assistant"}: ${content}`);
  const text = [...lines, note?.trim() ? `Note: ${note.trim()}` : ""].filter(Boolean).join("\n\n");
  return text || "The player asked for a person.";
}
