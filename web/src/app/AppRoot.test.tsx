import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, onTestFinished, test, vi } from "vitest";
import { fakeHost, testAccount } from "@/bridge/testing";
import { friendsStore } from "@/features/friends";
import { appStore, go, storedAppearance } from "@/state";
import { resetStores } from "@/state/testing";
import { AppRoot } from "./AppRoot";
import { boot, startBoot, takeBoot } from "./boot";
import { moveLegacyPageData, takeOverPageData } from "./pageData";

function hostWithAccounts(...ids: string[]) {
  const host = fakeHost({ accounts_list: ids.map((id) => testAccount(id)), accounts_session: {}, take_deep_link: null })
    .serve("GET /api/v1/auth/me", { user: { uuid: "1", username: "Robin", coins: 5 } })
    .serve("GET /api/v1/store/catalog", { items: [] })
    .serve("GET /api/v1/locker", { owned: [], equipped: {} })
    .serve("GET /api/v1/launcher/bootstrap", { guestAccounts: true });
  host.settings = { apiBase: "http://service" };
  return host;
}

beforeEach(() => {
  resetStores();
  localStorage.clear();
  sessionStorage.clear();
});

describe("the boot", () => {
  test("asks who plays only with several accounts, until one is picked or the picker is turned off", async () => {
    hostWithAccounts();
    expect(await boot()).toEqual({ screen: "login" });
    hostWithAccounts("a");
    expect(await boot()).toEqual({ screen: "ready" });

    const host = hostWithAccounts("a", "b");
    expect(await boot()).toEqual({ screen: "pick" });
    host.settings.accountPicker = false;
    host.settings.tauriAccountId = "b";
    expect(await boot()).toEqual({ screen: "ready" });
    expect(host.callsTo("accounts_session")).toEqual([{ accountId: "b" }]);
    host.settings.accountPicker = true;
    sessionStorage.setItem("orvel:account-picked", "1");
    expect(await boot()).toEqual({ screen: "ready" });
  });

  test("a boot started before the first render is the one the root shows, and each later boot starts afresh", async () => {
    const host = hostWithAccounts("a");
    startBoot();
    render(<AppRoot />);
    await screen.findByText("Launch game");
    expect(host.callsTo("accounts_session")).toHaveLength(1);
    expect(await takeBoot()).toEqual({ screen: "ready" });
    expect(host.callsTo("accounts_session")).toHaveLength(2);
  });

  test("leads to the sign-in screen when a refresh fails", async () => {
    hostWithAccounts("a").serve("GET /api/v1/locker", { message: "The locker is down." }, 503);
    expect(await boot()).toEqual({ screen: "login", error: "The locker is down." });
  });

  test("still offers guest accounts after a refused session, and points to Discord for early access", async () => {
    hostWithAccounts("a").fail("accounts_session", "Orvel is in Early Access.");
    render(<AppRoot />);
    await screen.findByText("Don't have Minecraft premium? Play without it");
    expect(screen.getByRole("alert").textContent).toBe("Orvel is in Early Access.");
    screen.getByText("Join our Discord to know more");
    expect(screen.queryByText("Search")).toBeNull();
  });
});

test("the launcher follows the desktop's requests and keeps the badges", async () => {
  const host = hostWithAccounts("a");
  render(<AppRoot />);
  await screen.findByText("Launch game");

  act(() => host.emit("orvel-desktop-open", "versions"));
  expect(appStore.getState().route).toBe("home");

  // Through the friends' store, whose every change sets the badges anew.
  const player = (index: number) => ({ uuid: `${index}`, username: `Player${index}` });
  const invite = (index: number) => ({
    id: `${index}`,
    from: player(index),
    server: "a.example",
    version: null,
    expiresAt: 0,
  });
  const incoming = Array.from({ length: 8 }, (_, index) => player(index));
  onTestFinished(() => friendsStore.setState(friendsStore.getInitialState(), true));
  act(() => friendsStore.setState({ incoming, serverInvites: [invite(1), invite(2)] }));
  // The badges follow the store from the signed-in launcher's effects, which may come after Home shows.
  await waitFor(() => expect(screen.getByRole("button", { name: "Friends" }).textContent).toContain("9+"));
  expect(host.callsTo("plugin:window|set_badge_count")).toEqual([{ value: null }, { value: 8 }]);
  expect(host.callsTo("presence_page")).toEqual([{ page: "Getting ready to play" }]);
});

test("an update at start keeps every key from what it covers, and Home then says that it failed", async () => {
  Element.prototype.scrollIntoView = vi.fn();
  const host = hostWithAccounts("a");
  host.answer({ update_state: { state: "downloading", version: "2.1.0", percent: 40, startup: true } });
  render(<AppRoot />);
  await screen.findByText("Launch game");
  const skip = await screen.findByText("Skip for now");
  for (const target of [document.body, skip]) {
    fireEvent.keyDown(target, { key: "k", ctrlKey: true });
    fireEvent.keyDown(target, { key: "?" });
    fireEvent.keyDown(target, { key: "6", ctrlKey: true });
    const dialogs = screen.getAllByRole("dialog").map((dialog) => dialog.getAttribute("aria-label"));
    expect(dialogs).toEqual(["Updating Orvel"]);
    expect(appStore.getState().route).toBe("home");
  }

  act(() => host.emit("orvel-updater-state", { state: "error", message: "The download stalled." }));
  await screen.findByText("Couldn't update");
  fireEvent.keyDown(document.body, { key: "k", ctrlKey: true });
  await screen.findByRole("dialog", { name: "Command palette" });
});

test("a page loaded on its first visit takes the place of the one before, with no spinner between", async () => {
  hostWithAccounts("a");
  render(<AppRoot />);
  await screen.findByText("Launch game");
  act(() => go("settings"));
  expect(document.querySelector(".page-loading")).toBeNull();
  expect(screen.getByText("Launch game")).toBeTruthy();
  await waitFor(() => expect(document.querySelector(".page-area")?.getAttribute("aria-label")).toBe("Settings"));
  expect(screen.queryByText("Launch game")).toBeNull();
});

test("another page starts at its top", async () => {
  hostWithAccounts("a");
  render(<AppRoot />);
  await screen.findByText("Launch game");
  const area = document.querySelector<HTMLElement>(".page-area")!;
  Object.defineProperty(area, "scrollTop", { value: 400, writable: true });
  act(() => go("versions"));
  await screen.findByRole("heading", { name: "Versions" });
  expect(area.scrollTop).toBe(0);
});

describe("stored page data", () => {
  test("legacy keys are renamed without replacing newer ones", () => {
    Object.assign(localStorage, { "ulmar:a": "old", "ulmar:b": "old", "orvel:b": "new" });
    moveLegacyPageData();
    expect({ ...localStorage }).toEqual({ "orvel:a": "old", "orvel:b": "new" });
  });

  test("the hand-over fills gaps only, and asks for one reload", async () => {
    localStorage.setItem("kept", "new");
    fakeHost({ take_electron_storage: { kept: "old", added: "old" } });
    expect([await takeOverPageData(), await takeOverPageData()]).toEqual([true, false]);
    expect({ ...localStorage }).toEqual({ kept: "new", added: "old" });
  });

  test("an unknown scale counts as 1", () => {
    localStorage.setItem("orvel.appearance", '{"scale":1.5,"reduceMotion":true}');
    expect(storedAppearance()).toEqual({ scale: 1, reduceMotion: true });
  });
});
