/** The players as the social services see them: who they are, what they are doing, and how to reach them. */
import { defineService, found, type Sandbox } from "../../core";
import { daysAgo } from "../../make/time";
import { isConnected, pushTo, type LiveMessage } from "../realtime";
import { addUser, userNamed, users, uuidOfName, type User } from "../users";

export interface Presence {
  status: "IN_GAME" | "ONLINE" | "OFFLINE";
  mode?: string | null;
  statusText?: string | null;
  server?: string;
  version?: string;
  lastSeen?: string;
  live?: { title: string; provider: string; url: string };
}

export interface SocialSettings {
  friendRequests: string;
  shareServer: boolean;
  readReceipts: boolean;
  serverInvites?: string;
  presenceMode?: string;
  statusText?: string | null;
}

/** What one player keeps about a friend. */
export interface Friendship {
  favorite?: boolean;
  muted?: boolean;
  note?: string | null;
}

export interface Circle {
  friends: Map<string, Friendship>;
  /** Who has asked to be friends. */
  incoming: Set<string>;
  blocked: Set<string>;
  settings: SocialSettings;
  lastSeen?: string;
  idle?: boolean;
}

const DEFAULT_SETTINGS = { friendRequests: "EVERYONE", shareServer: true, readReceipts: true };

/** Made-up players, who keep a lone player company. */
const RESIDENTS: Record<string, Presence> = {
  Juniper: { status: "ONLINE", statusText: "say hi!" },
  BlazeRunner: {
    status: "IN_GAME",
    server: "play.orvel.example",
    version: "1.8.9",
    live: { title: "Ranked duels", provider: "twitch", url: "https://orvel.example/live/blazerunner" },
  },
  MossyMara: { status: "IN_GAME", server: "pinewood.orvel.example", version: "1.21.1" },
  Kelp_King: { status: "ONLINE", mode: "AWAY" },
  redstone_rue: { status: "OFFLINE", lastSeen: daysAgo(0.15) },
  Tobiko: { status: "OFFLINE", lastSeen: daysAgo(6) },
  EnderElla: { status: "ONLINE" },
  Quartzy: { status: "ONLINE", mode: "DND" },
};

const RESIDENT_NAMES = new Map(Object.keys(RESIDENTS).map((name) => [uuidOfName(name), name]));

export const circles = defineService({
  savedAs: "circles",
  state: () => ({ byUuid: new Map<string, Circle>() }),
  routes() {},
});

/** Residents have no connection; what is pushed to them goes to these listeners. */
export const residents = defineService({
  state: () => ({ listeners: [] as ((resident: User, message: LiveMessage) => void)[] }),
  routes() {},
});

export function circleOf(sandbox: Sandbox, uuid: string): Circle {
  const { byUuid } = sandbox.state(circles);
  const circle = byUuid.get(uuid) ?? {
    friends: new Map(),
    incoming: new Set(),
    blocked: new Set(),
    settings: { ...DEFAULT_SETTINGS },
  };
  byUuid.set(uuid, circle);
  return circle;
}

/** The player with this name or UUID, or a 404. A resident gets an account when first asked for. */
export function player(sandbox: Sandbox, nameOrUuid: string): User {
  const known = sandbox.state(users).byUuid.get(nameOrUuid) ?? userNamed(sandbox, nameOrUuid);
  const resident = RESIDENT_NAMES.get(nameOrUuid) ?? RESIDENT_NAMES.get(uuidOfName(nameOrUuid));
  return known ?? addUser(sandbox, found(resident, "Nobody on Orvel has that name."));
}

/** Undefined for a real player, who may have taken a resident's name first. */
function residentPresence(user: User): Presence | undefined {
  return user.guest ? undefined : RESIDENTS[RESIDENT_NAMES.get(user.uuid) ?? ""];
}

export const isResident = (user: User) => residentPresence(user) !== undefined;
export const nameOf = ({ uuid, username }: User) => ({ uuid, username });

export function presenceOf(sandbox: Sandbox, user: User): Presence {
  const resident = residentPresence(user);
  if (resident) return resident;
  const { settings, lastSeen, idle } = circleOf(sandbox, user.uuid);
  const { presenceMode = "ONLINE", statusText } = settings;
  if (!isConnected(sandbox, user.uuid) || presenceMode === "INVISIBLE") return { status: "OFFLINE", lastSeen };
  if (presenceMode !== "ONLINE") return { status: "ONLINE", mode: presenceMode, statusText };
  return { status: "ONLINE", mode: idle ? "AWAY" : null, statusText };
}

export function withPresence(sandbox: Sandbox, uuid: string) {
  const user = player(sandbox, uuid);
  return { ...nameOf(user), ...presenceOf(sandbox, user) };
}

/** Sends a realtime message to a player or a resident. */
export function tell(sandbox: Sandbox, uuid: string, message: LiveMessage) {
  pushTo(sandbox, uuid, message);
  const user = player(sandbox, uuid);
  if ((residentPresence(user)?.status ?? "OFFLINE") === "OFFLINE") return;
  sandbox.state(residents).listeners.forEach((listen) => listen(user, message));
}
