import { defineService, Refusal, type Sandbox } from "../core";
import { randomHex } from "../make/digest";
import { microsoft } from "../public/microsoft";
import { addUser, closeSessions, openSession, profileOf, requireUser, userNamed, users, type User } from "./users";

const PLAYER_NAME = /^\w{3,16}$/;
const GUEST_KEY = /^[0-9a-f]{64}$/i;

interface Credentials {
  username: string;
  key: string;
  password: string | null;
}

/** Moves what another service keeps for a guest to a Microsoft account, and says how much that was. */
export type GuestMover = (guest: User, heir: User) => { cosmetics?: number; friends?: number };

function isPremiumName(sandbox: Sandbox, name: string): boolean {
  const user = userNamed(sandbox, name);
  if (user) return !user.guest;
  return sandbox.state(microsoft).players.some((player) => player.name.toLowerCase() === name.toLowerCase());
}

function checkName(sandbox: Sandbox, name: string) {
  if (!PLAYER_NAME.test(name)) return { ok: false, reason: "invalid" };
  if (isPremiumName(sandbox, name)) return { ok: false, reason: "premium" };
  const guest = userNamed(sandbox, name)?.guest;
  return { ok: true, exists: Boolean(guest), password: Boolean(guest?.password), freesAt: null };
}

function guestWithKey(user: User | undefined, key: string): User {
  if (!user?.guest || user.guest.key !== key) throw new Refusal(403, "That recovery code doesn't fit this account.");
  return user;
}

function signIn(sandbox: Sandbox, { username, key }: Credentials) {
  if (!PLAYER_NAME.test(username ?? "") || !GUEST_KEY.test(key))
    throw new Refusal(400, "That name or key isn't valid.");
  if (isPremiumName(sandbox, username)) throw new Refusal(409, "A premium player uses that name.", "premium");
  const user = userNamed(sandbox, username) ?? addUser(sandbox, username, { guest: { key, password: null } });
  if (user.guest?.key !== key) throw new Refusal(401, "That name belongs to another player.", "taken");
  return { token: openSession(sandbox, user), user: profileOf(user) };
}

function transfer(sandbox: Sandbox, guest: User, heir: User, movers: GuestMover[]) {
  if (heir.guest) throw new Refusal(403, "Progress can only move to a Microsoft account.");
  const moved = { coins: guest.coins, cosmetics: 0, friends: 0, xp: guest.xp };
  for (const move of movers) Object.assign(moved, move(guest, heir));
  heir.coins += guest.coins;
  heir.xp += guest.xp;
  closeSessions(sandbox, guest);
  sandbox.state(users).byUuid.delete(guest.uuid);
  return { moved };
}

/** Accounts without Microsoft: a name, a key that doubles as the recovery code, and perhaps a password. */
export const guests = defineService({
  state: () => ({ movers: [] as GuestMover[] }),
  routes(on, state, sandbox) {
    on.get("/api/v1/auth/guest/check", ({ query }) => checkName(sandbox, query.get("name") ?? ""));
    on.post("/api/v1/auth/guest", (request) => signIn(sandbox, request.json()));

    on.post("/api/v1/auth/guest/login", (request) => {
      const { username, password } = request.json<Credentials>();
      const user = userNamed(sandbox, username);
      if (!password || user?.guest?.password !== password) throw new Refusal(401, "Wrong name or password.");
      return { username: user.username, key: user.guest.key };
    });

    on.post("/api/v1/auth/guest/password", (request) => {
      const { key, password } = request.json<Credentials>();
      const user = guestWithKey(requireUser(sandbox, request), key);
      user.guest = { key: randomHex(32), password };
      closeSessions(sandbox, user);
      return { password: password !== null, key: user.guest.key, token: openSession(sandbox, user) };
    });

    on.post("/api/v1/auth/guest/transfer", (request) => {
      const heir = requireUser(sandbox, request);
      const { username, key } = request.json<Credentials>();
      return transfer(sandbox, guestWithKey(userNamed(sandbox, username), key), heir, state().movers);
    });
  },
});
