import { defineService, found, Refusal, type Request, type Sandbox } from "../../core";
import { randomHex } from "../../make/digest";
import { daysAgo } from "../../make/time";
import { guests } from "../guests";
import { requireUser, uuidOfName, type User } from "../users";
import { player, tell, withPresence } from "./people";

const API = "/api/v1/clan";
const MAX_MEMBERS = 50;
const COLORS = ["#ffb31a", "#f87171", "#f472b6", "#c084fc", "#60a5fa", "#22d3ee", "#4ade80", "#e4e4e7"];
const RANKS = { OWNER: 3, OFFICER: 2, MEMBER: 1 };

type Role = keyof typeof RANKS;

interface Details {
  name: string;
  tag: string;
  color: string;
  description: string;
}

interface Clan extends Details {
  id: string;
  createdAt: string;
  /** By UUID, oldest first. */
  roles: Map<string, Role>;
  /** The inviter's name, by the UUID of the invited. */
  invited: Map<string, string>;
}

function newClan({ name, tag, color, description }: Details, roles: [string, Role][], createdAt = daysAgo(0)): Clan {
  return {
    id: `clan-${randomHex(4)}`,
    name,
    tag,
    color,
    description,
    createdAt,
    roles: new Map(roles),
    invited: new Map(),
  };
}

function residentClans(): Clan[] {
  const seniority: Role[] = ["OWNER", "OFFICER"];
  const clan = (name: string, tag: string, color: string, description: string, members: string[]) => {
    const roles = members.map((member, index): [string, Role] => [uuidOfName(member), seniority[index] ?? "MEMBER"]);
    return newClan({ name, tag, color, description }, roles, daysAgo(100 * members.length));
  };
  return [
    clan("Lantern Keepers", "GLOW", "#4ade80", "We build on Sundays.", ["Juniper", "MossyMara", "Tobiko"]),
    clan("Nether Express", "NEX", "#f87171", "Duels every evening.", ["BlazeRunner", "redstone_rue"]),
    clan("Deep Dark Club", "DEEP", "#22d3ee", "Sneak, please.", ["Quartzy"]),
  ];
}

const summaryOf = ({ id, name, tag, color, roles }: Clan) => ({ id, name, tag, color, size: roles.size });
const rankIn = ({ roles }: Clan, uuid: string) => RANKS[roles.get(uuid) ?? "MEMBER"];

function clanOf(sandbox: Sandbox, { uuid }: User): Clan | undefined {
  return sandbox.state(clans).all.find(({ roles }) => roles.has(uuid));
}

function requireRole(sandbox: Sandbox, user: User, role: Role): Clan {
  const clan = found(clanOf(sandbox, user), "You aren't in a clan.");
  if (rankIn(clan, user.uuid) < RANKS[role]) throw new Refusal(403, "Your role doesn't allow that.");
  return clan;
}

function describe(sandbox: Sandbox, clan: Clan) {
  const { description, createdAt, roles } = clan;
  const members = [...roles].map(([uuid, role]) => ({ ...withPresence(sandbox, uuid), role }));
  members.sort((a, b) => RANKS[b.role] - RANKS[a.role]);
  return { ...summaryOf(clan), description, createdAt, max: MAX_MEMBERS, members };
}

function ownClan(sandbox: Sandbox, user: User) {
  const clan = clanOf(sandbox, user);
  const invites = sandbox
    .state(clans)
    .all.filter(({ invited }) => !clan && invited.has(user.uuid))
    .map((other) => ({ ...summaryOf(other), clanId: other.id, from: other.invited.get(user.uuid) }));
  return { clan: clan ? describe(sandbox, clan) : null, role: clan?.roles.get(user.uuid), invites, colors: COLORS };
}

function create(sandbox: Sandbox, user: User, details: Details) {
  const { all } = sandbox.state(clans);
  if (clanOf(sandbox, user)) throw new Refusal(409, "Leave your clan first.");
  if (all.some(({ tag }) => tag === details.tag)) throw new Refusal(409, "Another clan has that tag.");
  all.push(newClan(details, [[user.uuid, "OWNER"]]));
}

export function inviteToClan(sandbox: Sandbox, user: User, other: User) {
  const clan = requireRole(sandbox, user, "OFFICER");
  if (clanOf(sandbox, other)) throw new Refusal(409, `${other.username} is in a clan already.`);
  clan.invited.set(other.uuid, user.username);
  tell(sandbox, other.uuid, { type: "clanInvite", from: user.username, clan: summaryOf(clan) });
  return { username: other.username };
}

export function answerClanInvite(sandbox: Sandbox, user: User, id: string, accepted: boolean) {
  const clan = sandbox.state(clans).all.find((other) => other.id === id);
  if (!clan?.invited.delete(user.uuid)) throw new Refusal(404, "That invite is gone.");
  if (!accepted) return;
  if (clanOf(sandbox, user)) throw new Refusal(409, "Leave your clan first.");
  const others = [...clan.roles.keys()];
  clan.roles.set(user.uuid, "MEMBER");
  others.forEach((uuid) => tell(sandbox, uuid, { type: "clanJoined", username: user.username, clan: summaryOf(clan) }));
}

function actOnMember(sandbox: Sandbox, user: User, uuid: string, action: string) {
  const clan = requireRole(sandbox, user, action === "kick" ? "OFFICER" : "OWNER");
  found(clan.roles.get(uuid), "They aren't in your clan.");
  if (rankIn(clan, uuid) >= rankIn(clan, user.uuid)) throw new Refusal(403, "Your role doesn't allow that.");
  if (action === "promote") clan.roles.set(uuid, "OFFICER");
  if (action === "demote") clan.roles.set(uuid, "MEMBER");
  if (action === "transfer") clan.roles.set(uuid, "OWNER").set(user.uuid, "OFFICER");
  if (action === "kick") {
    clan.roles.delete(uuid);
    tell(sandbox, uuid, { type: "clanKicked", clan: summaryOf(clan) });
  }
}

function disband(sandbox: Sandbox, clan: Clan) {
  const state = sandbox.state(clans);
  state.all = state.all.filter((other) => other !== clan);
}

/** The oldest of the highest rank leads those who stay. */
function leave(sandbox: Sandbox, user: User) {
  const clan = clanOf(sandbox, user);
  if (!clan) return;
  clan.roles.delete(user.uuid);
  const [leader] = [...clan.roles.keys()].toSorted((a, b) => rankIn(clan, b) - rankIn(clan, a));
  if (leader) clan.roles.set(leader, "OWNER");
  else disband(sandbox, clan);
}

export const clans = defineService({
  savedAs: "clans",
  state: () => ({ all: residentClans() }),
  routes(on, state, sandbox): void {
    // A guest's account ends with the move of its progress.
    sandbox.state(guests).movers.push((guest) => {
      leave(sandbox, guest);
      return {};
    });
    const user = (request: Request<object>) => requireUser(sandbox, request);

    on.get("/api/v1/clans", () => ({
      clans: state()
        .all.map(summaryOf)
        .toSorted((a, b) => b.size - a.size),
    }));
    on.get(API, (request) => ownClan(sandbox, user(request)));
    on.post(API, (request) => create(sandbox, user(request), request.json()));
    on.patch(API, (request) => {
      const clan = requireRole(sandbox, user(request), "OFFICER");
      const { color = clan.color, description = clan.description } = request.json<Partial<Details>>();
      Object.assign(clan, { color, description });
    });
    on.delete(API, (request) => disband(sandbox, requireRole(sandbox, user(request), "OWNER")));
    on.post(`${API}/leave`, (request) => leave(sandbox, user(request)));
    on.post(`${API}/invite`, (request) =>
      inviteToClan(sandbox, user(request), player(sandbox, request.json<{ username: string }>().username)),
    );
    on.post(`${API}/invites/:id/:answer`, (request) =>
      answerClanInvite(sandbox, user(request), request.params.id, request.params.answer === "accept"),
    );
    on.post(`${API}/members/:uuid/:action`, (request) =>
      actOnMember(sandbox, user(request), request.params.uuid, request.params.action),
    );
  },
});
