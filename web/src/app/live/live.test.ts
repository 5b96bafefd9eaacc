import { act, renderHook } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import { setStreamerMode } from "@/lib";
import { appStore, notifyDesktop, notifyPreferences } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { handleLiveEvent } from "./liveEvents";
import { useLiveConnection } from "./useLiveConnection";

let host: FakeHost;

beforeEach(() => {
  resetStores({ bootstrap: {}, user: { uuid: "me", username: "Me", coins: 1 } });
  localStorage.clear();
  setStreamerMode(false);
  vi.spyOn(document, "hasFocus").mockReturnValue(false);
  host = fakeHost({ notify_show: false, realtime_start: undefined });
});

test("the connection applies messages, skips what is no message, and reports a suspension", () => {
  const onSuspended = vi.fn();
  const { unmount } = renderHook(() => useLiveConnection(true, onSuspended));
  const send = (event: object) => act(() => host.sendOnChannel(host.callsTo("realtime_start")[0]!.events, event));
  send({ kind: "status", online: true });
  for (const payload of [null, 7, { type: "__proto__" }, { type: "coins", coins: 90 }, { type: "suspended" }]) {
    send({ kind: "message", payload });
  }
  expect(appStore.getState()).toMatchObject({ online: true, user: { coins: 90 } });
  expect(onSuspended).toHaveBeenCalledOnce();
  unmount();
  expect(appStore.getState().online).toBe(false);
});

test.each([
  [{ type: "friendLive", username: "Ada", title: "Duels", provider: "kick" }, [["Ada is live", "Duels · Kick"]]],
  [{ type: "friendLive", username: "Ada", provider: "other" }, [["Ada is live", "Twitch"]]],
  [{ type: "notice", title: "Hello", from: "Staff" }, [["Hello", "— Staff"]]],
  [{ type: "topup", coins: 1500 }, [["Coins added!", "1,500 coins were added to your account."]]],
  [{ type: "suggestionStatus", status: "OPEN", mine: true }, []],
  [{ type: "maintenance", kind: "edited", maintenance: {} }, []],
])("the toast of %j", (message, toasts) => {
  handleLiveEvent(message);
  expect(shownToasts()).toEqual(toasts);
});

test.each([
  { type: "coins", coins: "90" },
  { type: "locker", owned: {}, equipped: {} },
  { type: "announcement", id: "a", title: { text: "Hi" } },
  { type: "ticket", number: 4 },
  { type: "clanKicked", clan: null },
])("a message of the wrong shape is dropped, and nothing keeps it: %j", (message) => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
  const before = appStore.getState();
  handleLiveEvent(message);
  expect(appStore.getState()).toEqual(before);
  expect(shownToasts()).toEqual([]);
});

test("an announcement goes first and replaces its older self", () => {
  for (const id of ["a", "b", "c", "a"]) handleLiveEvent({ type: "announcement", id, title: id });
  handleLiveEvent({ type: "announcementRemoved", id: "c" });
  expect(appStore.getState().bootstrap?.announcements?.map(({ id }) => id)).toEqual(["a", "b"]);
});

test("a ticket reply counts only away from Support", () => {
  for (const route of ["home", "support"] as const) {
    appStore.setState({ route });
    handleLiveEvent({ type: "ticket", number: 4, subject: "Help" });
  }
  expect(appStore.getState().ticketBadge).toBe(1);
});

test("a reply to the ticket on screen pops up no toast, one to another ticket does", () => {
  appStore.setState({ route: "support", shownTicket: 4 });
  for (const number of [4, 5]) handleLiveEvent({ type: "ticket", number, subject: "Help" });
  expect(shownToasts().map(([title]) => title)).toEqual(["New reply on ticket #5"]);
});

describe("desktop notifications", () => {
  const play = () => appStore.setState({ game: { phase: "running", count: 1 } });
  const playWithAlerts = () => [play(), notifyPreferences.inGameOnly.set(false)];

  test.each<[string, () => unknown, string[]]>([
    ["by default", () => {}, ["messages", "news"]],
    ["with the focus", () => vi.spyOn(document, "hasFocus").mockReturnValue(true), []],
    ["while streaming", () => setStreamerMode(true), []],
    ["with do not disturb", () => appStore.setState({ dnd: true }), []],
    ["when turned off", () => notifyPreferences.desktop.set(false), []],
    ["with one kind off", () => localStorage.setItem("orvel.notifyKinds", '{"news":false}'), ["messages"]],
    ["in a game", play, ["news"]],
    ["in a game, when wanted there too", playWithAlerts, ["messages", "news"]],
  ])("%s", (_, arrange, shown) => {
    arrange();
    for (const kind of ["messages", "news"] as const) notifyDesktop(kind, "", "home", kind);
    expect(host.callsTo("notify_show").map(({ title }) => title)).toEqual(shown);
  });
});
