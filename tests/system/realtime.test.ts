import { once } from "node:events";
import { readdirSync } from "node:fs";
import { expect, test } from "vitest";
import { onLiveMessage, pushTo, sendInFragments, socketsOf, SUSPENDED_CLOSE_CODE } from "../../sandbox/maker/realtime";
import { users, uuidOfName } from "../../sandbox/maker/users";
import { GUEST_NAME, startLauncher, waitFor, type Launcher } from "../support";

const GUEST = uuidOfName(GUEST_NAME);
const SIGN_IN = "POST /api/v1/auth/guest";
const MESSAGE_LIMIT = 16 * 1024 * 1024;
const FRAGMENT = 8 * 1024 * 1024;

const status = (online: boolean) => ({ kind: "status", online });
const message = (payload: unknown) => ({ kind: "message", payload });
const GREETED = [status(true), message({ type: "hello" })];

async function connect(launcher: Launcher, id = 1) {
  const channel = launcher.channel();
  await launcher.call("realtime_start", { id, events: channel.handle });
  let seen = 0;
  return {
    all: channel.messages,
    /** Waits for the next events and compares them. */
    async next(...expected: object[]) {
      const end = seen + expected.length;
      await waitFor(`realtime event ${end}`, () => channel.messages().length >= end);
      expect(channel.messages().slice(seen, end)).toEqual(expected);
      seen = end;
    },
    /** Lets a back-off or the account check come due. */
    skip: (seconds: number) => launcher.send({ advance: seconds * 1000 }),
  };
}

async function online(settings?: object) {
  const launcher = await startLauncher({ settings });
  await launcher.signInAsGuest();
  const events = await connect(launcher);
  await events.next(...GREETED);
  const socket = () => socketsOf(launcher.sandbox, GUEST).at(-1)!;
  return { launcher, sandbox: launcher.sandbox, events, socket };
}

test("messages pass in order both ways, over TLS and a proxy", async () => {
  const { launcher, sandbox, events, socket } = await online({ apiBase: "https://api.orvel.example" });
  expect(sandbox.requests("/ws")[0]?.url.href).toBe("https://api.orvel.example/ws?kind=launcher");
  onLiveMessage(sandbox, "typing", (user, typing) => pushTo(sandbox, user.uuid, typing));
  const payloads = Array.from({ length: 60 }, (_, index) => ({ type: "typing", to: `ü${index}` }));
  await Promise.all(payloads.map((payload) => launcher.call("realtime_send", { payload })));
  await events.next(...payloads.map(message));

  socket().ping("there?");
  expect(String((await once(socket(), "pong"))[0])).toBe("there?");
  ["not JSON", "", Buffer.from("4"), "5"].forEach((data) => socket().send(data));
  await events.next(message(5));
});

test("it comes back after a break, a close and an oversized message", async () => {
  const { events, socket } = await online();
  const breaks = [
    () => socket().terminate(),
    () => socket().close(4001),
    () => socket().send("7".padEnd(MESSAGE_LIMIT + 2)),
    () => ["8".padEnd(MESSAGE_LIMIT), " "].forEach((part, index) => socket().send(part, { fin: index > 0 })),
  ];
  socket().send("6".padEnd(MESSAGE_LIMIT));
  await events.next(message(6));
  for (const breakOff of breaks) {
    breakOff();
    await events.next(status(false));
    events.skip(2);
    await events.next(...GREETED);
  }
});

test("a message in fragments ends the connection as soon as it passes the limit", async () => {
  const { events, socket } = await online();
  ["[1,", " ".repeat(FRAGMENT), " ".repeat(FRAGMENT - 8), "2]"].forEach((part, index) =>
    socket().send(part, { fin: index === 3 }),
  );
  await events.next(message([1, 2]));

  const sent = await sendInFragments(socket(), FRAGMENT, 32);
  await events.next(status(false));
  expect(sent).toBeLessThan(3 * MESSAGE_LIMIT);
});

test("it outlasts a restart of the service, and keeps the order of what comes after", async () => {
  const { sandbox, events, socket } = await online();
  sandbox.script("/ws", { drop: true, times: 2 });
  socket().terminate();
  await events.next(status(false));
  for (const seconds of [2, 4]) {
    events.skip(seconds);
    await events.next(status(false));
  }
  events.skip(8);
  await events.next(...GREETED);
  expect(sandbox.requests("/ws")).toHaveLength(4);
  const pushed = Array.from({ length: 30 }, (_, index) => ({ type: "chat", index }));
  pushed.forEach((payload) => pushTo(sandbox, GUEST, payload));
  await events.next(...pushed.map(message));
});

test("it follows the selected account", async () => {
  const { launcher, sandbox, events } = await online();
  await launcher.signInAsGuest("Sasha");
  events.skip(3);
  await events.next(status(false));
  events.skip(2);
  await events.next(...GREETED);
  expect(socketsOf(sandbox, uuidOfName("Sasha"))).toHaveLength(1);
  await waitFor("the first connection to go", () => socketsOf(sandbox, GUEST).length === 0);
});

test("a refused token is renewed once for each run of failures", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  await launcher.signInAsGuest();
  sandbox.state(users).sessions.clear();
  const events = await connect(launcher);
  await events.next(...GREETED);
  expect(sandbox.requests(SIGN_IN)).toHaveLength(2);

  sandbox.script("/ws", { status: 401 });
  socketsOf(sandbox, GUEST)[0]?.close();
  for (const seconds of [2, 4]) {
    await events.next(status(false));
    events.skip(seconds);
  }
  await events.next(status(false));
  expect(sandbox.requests(SIGN_IN)).toHaveLength(3);
});

test("a suspension ends it for good", async () => {
  const { launcher, sandbox, events, socket } = await online();
  pushTo(sandbox, GUEST, { type: "notice" });
  socket().close(SUSPENDED_CLOSE_CODE);
  await events.next(message({ type: "notice" }), status(false), message({ type: "suspended" }));
  const send = { payload: { type: "idle" } };
  expect(await launcher.failure("realtime_send", send)).toBe("Realtime message queue is unavailable.");
  await launcher.call("realtime_stop", { id: 1 });
  expect(await launcher.call("realtime_send", send)).toBeNull();
});

test("a start replaces the connection, and only its own id stops it", async () => {
  const { launcher, sandbox, events: first, socket } = await online();
  const descriptors = () => readdirSync(`/proc/${launcher.pid}/fd`).length;
  const withOneConnection = descriptors();
  const replaced = once(socket(), "close");
  const second = await connect(launcher, 2);
  await Promise.all([replaced, second.next(...GREETED)]);
  await launcher.call("realtime_stop", { id: 1 });
  pushTo(sandbox, GUEST, { type: "events" });
  await second.next(message({ type: "events" }));
  await waitFor("the first connection's descriptors to go", () => descriptors() <= withOneConnection);

  await Promise.all([once(socket(), "close"), launcher.call("realtime_stop", { id: 2 })]);
  await launcher.quit();
  expect([first.all().length, second.all().length, launcher.errorOutput]).toEqual([2, 3, ""]);
});

test("a silent service is given up on", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  launcher.sandbox.script("/ws", { hang: true });
  const events = await connect(launcher);
  await launcher.sandbox.waitForRequest("/ws");
  events.skip(12);
  await events.next(status(false));
});

test("the token never goes to a service whose certificate is not trusted", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await launcher.call("settings_set", { patch: { apiBase: "https://api.orvel.example" } });
  launcher.rig.env.SSL_CERT_FILE = undefined;
  await launcher.restart();
  await (await connect(launcher)).next(status(false));
  expect(launcher.sandbox.requests("/ws")).toEqual([]);
});
