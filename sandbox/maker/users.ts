import { defineService, Refusal, type Request, type Sandbox } from "../core";
import { randomHex, sha1 } from "../make/digest";

const WELCOME_COINS = 2500;

export interface User {
  id: string;
  /** 32 hexadecimal digits, without dashes. */
  uuid: string;
  username: string;
  coins: number;
  xp: number;
  role: string;
  /** Has Orvel+. */
  premium: boolean;
  discordLinked: boolean;
  /** Only guests have these credentials. */
  guest?: { key: string; password: string | null };
  /** An uploaded skin. */
  skin?: { png: Uint8Array; slim: boolean };
}

export interface Session {
  id: string;
  uuid: string;
  kind: "launcher" | "web";
  label: string;
  createdAt: string;
  lastUsedAt: string;
}

/** The maker's users by UUID and their sessions by token. Clearing `sessions` makes every token expire. */
export const users = defineService({
  savedAs: "users",
  state: () => ({ byUuid: new Map<string, User>(), sessions: new Map<string, Session>() }),
  routes(on, _state, sandbox) {
    on.get("/api/v1/auth/me", (request) => ({ user: profileOf(requireUser(sandbox, request)) }));
  },
});

export const uuidOfName = (name: string) => sha1(`player:${name.toLowerCase()}`).slice(0, 32);

export function profileOf({ guest, skin, ...user }: User) {
  return {
    ...user,
    guest: Boolean(guest),
    guestPassword: Boolean(guest?.password),
    customSkin: Boolean(skin),
    skin: skin ? { hash: sha1(skin.png) } : null,
  };
}

export function addUser(sandbox: Sandbox, username: string, details: Partial<User> = {}): User {
  const uuid = details.uuid ?? uuidOfName(username);
  const defaults = { coins: WELCOME_COINS, xp: 0, role: "USER", premium: false, discordLinked: false };
  const user = { id: `user-${uuid.slice(0, 12)}`, uuid, username, ...defaults, ...details };
  sandbox.state(users).byUuid.set(uuid, user);
  return user;
}

export function userNamed(sandbox: Sandbox, name: string): User | undefined {
  return [...sandbox.state(users).byUuid.values()].find((user) => user.username.toLowerCase() === name.toLowerCase());
}

/** Answers the new session's bearer token. */
export function openSession(sandbox: Sandbox, { uuid }: User, details: Partial<Session> = {}): string {
  const token = `orvel-${randomHex(24)}`;
  const now = new Date().toISOString();
  const session = { id: randomHex(6), uuid, label: "Orvel Client on Linux", createdAt: now, lastUsedAt: now };
  sandbox.state(users).sessions.set(token, { kind: "launcher", ...session, ...details });
  return token;
}

/** Answers how many sessions were closed. */
export function closeSessions(sandbox: Sandbox, user: User, which: (session: Session) => boolean = () => true): number {
  const { sessions } = sandbox.state(users);
  const closing = [...sessions].filter(([, session]) => session.uuid === user.uuid && which(session));
  closing.forEach(([token]) => sessions.delete(token));
  return closing.length;
}

export function userOfToken(sandbox: Sandbox, token: string | null | undefined): User | undefined {
  const { sessions, byUuid } = sandbox.state(users);
  const session = sessions.get(token ?? "");
  if (!session) return undefined;
  session.lastUsedAt = new Date().toISOString();
  return byUuid.get(session.uuid);
}

/** The user whose bearer token the request carries; refuses with 401 otherwise. */
export function requireUser(sandbox: Sandbox, request: Pick<Request, "bearer">): User {
  const user = userOfToken(sandbox, request.bearer);
  if (!user) throw new Refusal(401, "Your session has ended. Sign in again.", "unauthorized");
  return user;
}
