import { afterEach, describe, expect, onTestFinished, test, vi } from "vitest";
import { deferred, type FakeHost } from "@/bridge/testing";
import { HOUR, MINUTE, SECOND } from "@/lib";
import { appStore, notifyPreferences } from "@/state";
import { shownToasts } from "@/state/testing";
import { relativeLastSeen } from "../lastSeen";
import { fromAda, signInWith, SOCIAL, testFriend } from "../testing";
import { openChat, retry, send } from "./chat";
import { favorite, refresh, remove, saveSocialSettings, setMuted, setNote } from "./friends";
import { findFriend, friendsStore } from "./friendsStore";
import { acceptServerInvite, declineServerInvite } from "./serverInvites";
import { handleSocialMessage as receive } from "./socialMessages";
import { startFriends } from "./startFriends";
import { sendTyping } from "./typing";

const ada = testFriend("Ada");
const invite = (id: string) => ({ id, from: ada, server: `${id}.example`, expiresAt: "" });
const chat = () => friendsStore.getState().conversations.ada?.messages ?? [];
const states = () => chat().map(({ body, state }) => `${body} ${state}`);
const ownCopy = (id: string, fields = {}) =>
  fromAda(id, { from: "me", to: "ada", body: "hi", clientId: chat()[0]?.clientId, ...fields });

afterEach(() => void vi.useRealTimers());

describe("sending", () => {
  test.each([200, 500])("an echo before an answer of %i leaves one message, whose state stays", async (status) => {
    const answer = deferred<object>();
    signInWith(ada).host.serve(`POST ${SOCIAL}/messages/ada`, () => answer.promise, status);
    const sending = send("ada", " hi ");
    expect(states()).toEqual(["hi sending"]);
    receive({ type: "dm", message: ownCopy("m1") });
    receive({ type: "dmStatus", with: "ada", ids: ["m1"] });
    answer.resolve({ message: ownCopy("m1") });
    await sending;
    expect(states()).toEqual(["hi delivered"]);
    expect(shownToasts()).toEqual([]);
  });

  test("a failed message is never seen, and is sent again under the same id", async () => {
    const { host, requested } = signInWith(ada);
    const readJustBefore = () => receive({ type: "dmRead", with: "ada", at: chat()[0]!.at - 1500 });
    await send("ada", "hi");
    readJustBefore();
    expect(states()).toEqual(["hi error"]);

    host.serve(`POST ${SOCIAL}/messages/ada`, { message: ownCopy("m1") });
    await retry("ada", chat()[0]!);
    readJustBefore();
    expect(states()).toEqual(["hi seen"]);
    const [first, second] = requested("/messages/ada");
    expect(second).toEqual(first);
  });

  test("a failed history is fetched again, and a late one keeps what was written meanwhile", async () => {
    const { host } = signInWith(ada);
    await openChat("ada");
    await send("ada", "hi");
    const history = deferred<object>();
    host.serve(`GET ${SOCIAL}/messages/ada`, () => history.promise);
    const opening = openChat("ada");
    receive({ type: "dm", message: fromAda("both") });
    receive({ type: "dm", message: fromAda("new") });
    history.resolve({ messages: [fromAda("old"), fromAda("both")] });
    await opening;
    expect(chat().map(({ body }) => body)).toEqual(["old", "both", "hi", "new"]);
  });

  test("typing is repeated every 2.5 seconds at most, and ended once", () => {
    vi.useFakeTimers();
    const { sentLive } = signInWith(ada);
    for (let keys = 0; keys < 60; keys++, vi.advanceTimersByTime(100)) sendTyping("ada", true);
    sendTyping("ada", false);
    sendTyping("ada", false);
    expect(sentLive().map(({ on }) => on)).toEqual([true, true, true, false]);
  });
});

describe("receiving", () => {
  test("in the open chat sends a read receipt and counts nothing", async () => {
    const { host, requested, sentLive } = signInWith(ada);
    host.serve(`GET ${SOCIAL}/messages/ada`, { messages: [] });
    await openChat("ada");
    receive({ type: "dm", message: fromAda("m1") });
    await expect.poll(() => requested("/messages/ada/read")).toHaveLength(1);
    expect(sentLive()).toEqual([{ type: "dmAck", ids: ["m1"] }]);
    expect([findFriend("ada")?.unread, shownToasts()]).toEqual([0, []]);
  });

  test("elsewhere counts on the badge, and toasts unless the chat is muted", () => {
    signInWith(ada);
    onTestFinished(startFriends());
    appStore.setState({ route: "home" });
    receive({ type: "dm", message: fromAda("m1", { body: "" }) });
    receive({ type: "dm", message: fromAda("m2", { muted: true }) });
    notifyPreferences.previews.set(false);
    receive({ type: "dm", message: fromAda("m3") });
    expect(shownToasts()).toEqual([
      ["Ada", "Sent an image"],
      ["Ada", "New message"],
    ]);
    expect(appStore.getState().friendsBadge).toBe(3);
    expect(friendsStore.getState().conversations).toEqual({});
  });

  test("what came in before the badges were followed counts on them too", () => {
    signInWith(ada);
    appStore.setState({ route: "home" });
    receive({ type: "dm", message: fromAda("m1") });
    onTestFinished(startFriends());
    expect(appStore.getState().friendsBadge).toBe(1);
  });
});

// Each would break a page that kept it: the friends list, the party room, an invite's line, or Home's friends card.
const HOSTILE = [
  { type: "party", party: { id: "p", leader: "ada", members: "ada", invites: [] } },
  { type: "party", party: { id: "p", leader: "ada", members: [{ uuid: "ada" }], invites: [] } },
  { type: "serverInvite", invite: { id: "i", server: "play.example", expiresAt: "" } },
  { type: "partyInvite", partyId: "p" },
  { type: "partyInvite", partyId: "p", from: "ada" },
  { type: "friendPresence", uuid: "ada", status: {} },
  { type: "friendPresence", uuid: "ada", status: "BUSY" },
  { type: "friendPresence", uuid: "ada", status: "IN_GAME", server: {} },
  { type: "friendPresence", status: "OFFLINE" },
  { type: "dm", message: { ...fromAda("m1"), body: { text: "hi" } } },
  { type: "friendRequest", from: null },
  { type: "typing", from: "ada", on: "yes" },
];

test.each(HOSTILE)("a message of the wrong shape is dropped and logged, and nothing keeps it: %j", (message) => {
  signInWith(ada);
  const warned = vi.spyOn(console, "warn").mockImplementation(() => {});
  onTestFinished(() => warned.mockRestore());
  const before = friendsStore.getState();
  receive(message);
  expect(friendsStore.getState()).toEqual(before);
  expect(shownToasts()).toEqual([]);
  expect(warned).toHaveBeenCalledOnce();
});

test("what a message brings beyond its shape is not kept", () => {
  signInWith(ada);
  receive({ type: "friendPresence", uuid: "ada", status: "IN_GAME", server: "play.example", extra: { huge: 1 } });
  expect(findFriend("ada")).not.toHaveProperty("extra");
  expect(findFriend("ada")).toMatchObject({ status: "IN_GAME", server: "play.example" });
});

test("the party chat keeps 150 items and goes with its party; an invite runs out", () => {
  vi.useFakeTimers();
  signInWith();
  const party = (id: string) => receive({ type: "party", party: { id, leader: "me", members: [], invites: [] } });
  party("one");
  for (let line = 0; line <= 150; line++) receive({ type: "partyNotice", text: String(line) });
  party("one");
  expect(friendsStore.getState().partyChat[0]?.body).toBe("1");
  party("two");
  expect(friendsStore.getState().partyChat).toEqual([]);

  const invitesAfter = (ms: number) => vi.advanceTimersByTime(ms) && friendsStore.getState().partyInvites.length;
  receive({ type: "partyInvite", partyId: "three", from: ada, expiresIn: SECOND });
  receive({ type: "partyInvite", partyId: "three", from: ada });
  expect([invitesAfter(30 * SECOND), invitesAfter(30 * SECOND)]).toEqual([1, 0]);
});

test("a server invite stays while a game is open", async () => {
  const { host } = signInWith(ada);
  appStore.setState({ game: { phase: "running", count: 1 } });
  receive({ type: "serverInvite", invite: { id: "i", from: ada, server: "play.example", expiresAt: "" } });
  await acceptServerInvite(friendsStore.getState().serverInvites[0]!);
  expect(shownToasts().at(-1)?.[0]).toBe("Your game is open");
  expect(friendsStore.getState().serverInvites).toHaveLength(1);
  expect(host.callsTo("api_request")).toEqual([]);
});

test("invites and presence that change during a refresh stay as they went, until the next one", async () => {
  const { host } = signInWith(ada);
  const overview = { friends: [ada], incoming: [], outgoing: [], blocked: [], invites: [invite("old")] };
  const shown = () => {
    const { serverInvites, friends } = friendsStore.getState();
    return [serverInvites.map(({ id }) => id), friends.map(({ status, server }) => `${status} ${server}`)];
  };
  receive({ type: "serverInvite", invite: invite("old") });
  const answer = deferred<object>();
  host.serve(`GET ${SOCIAL}`, () => answer.promise);
  const refreshing = refresh();
  receive({ type: "serverInvite", invite: invite("new") });
  receive({ type: "serverInviteGone", id: "old" });
  receive({ type: "friendPresence", uuid: "ada", status: "IN_GAME", server: "play.example" });
  answer.resolve(overview);
  await refreshing;
  expect(shown()).toEqual([["new"], ["IN_GAME play.example"]]);

  host.serve(`GET ${SOCIAL}`, overview);
  await refresh();
  expect(shown()).toEqual([["old"], ["ONLINE undefined"]]);
});

describe("a refresh asked before a change", () => {
  const overview = (friends = [testFriend("Ada", { unread: 2 })]) => ({
    friends,
    incoming: [],
    outgoing: [],
    blocked: [],
    settings: friendsStore.getInitialState().settings,
    party: null,
    invites: [invite("old")],
  });
  const state = () => friendsStore.getState();
  const unread = () => findFriend("ada")?.unread;
  const invitesShown = () => state().serverInvites.length;
  const party = { id: "p", leader: "me", members: [], invites: [] };

  /** Holds the refresh back while `change` runs. */
  async function refreshAround(host: FakeHost, change: () => unknown) {
    const answer = deferred<object>();
    host.serve(`GET ${SOCIAL}`, () => answer.promise);
    const refreshing = refresh();
    await change();
    answer.resolve(overview());
    await refreshing;
  }

  test.each<[string, () => unknown, () => unknown, unknown, unknown]>([
    ["a favourite", () => favorite("ada", true), () => findFriend("ada")?.favorite, true, undefined],
    ["a muted chat", () => setMuted("ada", true), () => findFriend("ada")?.muted, true, undefined],
    ["a note", () => setNote("ada", " tall "), () => findFriend("ada")?.note, "tall", undefined],
    ["a setting", () => saveSocialSettings({ shareServer: false }), () => state().settings.shareServer, false, true],
    ["a message", () => receive({ type: "dm", message: fromAda("m1") }), unread, 1, 2],
    ["a chat read elsewhere", () => receive({ type: "conversationRead", with: "ada" }), unread, 0, 2],
    ["a party", () => receive({ type: "party", party }), () => state().party?.id, "p", undefined],
    ["a declined invite", () => declineServerInvite(state().serverInvites[0]!), invitesShown, 0, 1],
  ])("keeps %s, and the next one shows the service's", async (_, change, shown, changed, read) => {
    const { host } = signInWith(ada);
    receive({ type: "serverInvite", invite: invite("old") });
    host
      .serve(`POST ${SOCIAL}/friends/ada/favorite`, {})
      .serve(`POST ${SOCIAL}/friends/ada/mute`, {})
      .serve(`PUT ${SOCIAL}/friends/ada/note`, {})
      .serve(`PUT ${SOCIAL}/settings`, {})
      .serve(`POST ${SOCIAL}/invite/old/decline`, {});
    await refreshAround(host, change);
    expect(shown()).toEqual(changed);

    host.serve(`GET ${SOCIAL}`, overview());
    await refresh();
    expect(shown()).toEqual(read);
  });

  test("shows the service's truth for a change that the service refused meanwhile", async () => {
    const { host } = signInWith(ada);
    const shownNow = () => [findFriend("ada")?.favorite, state().settings.shareServer, invitesShown()];
    receive({ type: "serverInvite", invite: invite("old") });
    await refreshAround(host, async () => {
      await favorite("ada", true);
      await saveSocialSettings({ shareServer: false });
      await declineServerInvite(state().serverInvites[0]!);
      // As the player was told, a refused change stays until the service says otherwise.
      expect(shownNow()).toEqual([true, false, 0]);
    });
    expect(shownNow()).toEqual([undefined, true, 1]);
    expect(shownToasts().map(([title]) => title)).toEqual(["Server invite", "Couldn't update", "Couldn't save"]);
  });

  test("does not bring back a friend removed meanwhile", async () => {
    const { host } = signInWith(ada);
    const answers = [deferred<object>(), deferred<object>()];
    let reads = 0;
    host.serve(`GET ${SOCIAL}`, () => answers[reads++]!.promise);
    host.serve(`DELETE ${SOCIAL}/friends/ada`, {});
    const refreshing = refresh();
    const removing = remove("ada");
    await expect.poll(() => host.callsTo("api_request")).toHaveLength(3);
    answers[1]!.resolve(overview([]));
    await removing;
    answers[0]!.resolve(overview());
    await refreshing;
    expect(state().friends).toEqual([]);
  });
});

test("delivery and read news that arrive while a history is read are kept", async () => {
  const { host } = signInWith(ada);
  const history = deferred<object>();
  host.serve(`GET ${SOCIAL}/messages/ada`, () => history.promise);
  const opening = openChat("ada");
  receive({ type: "dmStatus", with: "ada", ids: ["late"] });
  receive({ type: "dmRead", with: "ada", at: "2026-01-01T10:00:00Z" });
  const mine = (id: string, at: string) => fromAda(id, { from: "me", to: "ada", at });
  history.resolve({ messages: [mine("early", "2026-01-01T09:59:00Z"), mine("late", "2026-01-01T10:05:00Z")] });
  await opening;
  expect(states()).toEqual(["early seen", "late delivered"]);
});

test("idleness is reported when it changes, and again on a new connection", async () => {
  vi.useFakeTimers();
  const { host, sentLive } = signInWith();
  host.answer({ idle_seconds: 600 }).serve(`GET ${SOCIAL}`, () => deferred().promise);
  onTestFinished(startFriends());
  await vi.advanceTimersByTimeAsync(MINUTE);
  receive({ type: "hello" });
  friendsStore.setState(({ settings }) => ({ settings: { ...settings, awayAfterMin: 0 } }));
  await vi.advanceTimersByTimeAsync(MINUTE);
  expect(sentLive().map(({ on }) => on)).toEqual([true, true, false]);
});

test.each([
  [90 * SECOND, "just now"],
  [119 * MINUTE, "an hour ago"],
  [47 * HOUR, "yesterday"],
  [44 * 24 * HOUR, "44 days ago"],
  [90 * 24 * HOUR, "3 months ago"],
])("%i ms ago is %s", (elapsed, text) => {
  vi.useFakeTimers();
  expect(relativeLastSeen(new Date(Date.now() - elapsed).toISOString())).toBe(text);
});
