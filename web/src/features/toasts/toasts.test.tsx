import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { createStore } from "zustand";
import { setLanguage } from "@/i18n";
import { appStore, createNotices, toast, useUnsavedWork } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { InboxButton, Toasts } from ".";

const notify: typeof toast = (...notice) => act(() => toast(...notice));
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const click = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const shownTitles = () => shownToasts().map(([title]) => title);

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  resetStores();
  render(
    <>
      <InboxButton />
      <Toasts />
    </>,
  );
});
afterEach(() => vi.useRealTimers());

test("a repeat counts up and restarts the timer, and each one is filed", () => {
  notify("Saved");
  wait(5000);
  notify("Saved", "");
  wait(5000);
  expect(screen.getByRole("status").textContent).toBe("Saved×2");
  wait(200);
  expect(shownTitles()).toEqual([]);
  expect(appStore.getState().history).toHaveLength(2);
});

test("only the last four stay on screen", () => {
  for (const title of "abcde") notify(title);
  expect(shownTitles()).toEqual([..."bcde"]);
});

test("a toast under the pointer stays, even when it repeats, and goes soon after the pointer leaves", () => {
  notify("Saved");
  fireEvent.mouseEnter(screen.getByRole("status"));
  notify("Saved");
  wait(60_000);
  fireEvent.mouseLeave(screen.getByRole("status"));
  wait(2499);
  expect(shownTitles()).toEqual(["Saved"]);
  wait(1);
  expect(shownTitles()).toEqual([]);
});

test("while the stack waits for room no toast runs out, neither one that comes nor one the pointer leaves", () => {
  notify("Saved");
  fireEvent.mouseEnter(screen.getByRole("status"));
  act(() => appStore.getState().pauseToasts(true));
  notify("Friend request");
  fireEvent.mouseLeave(screen.getByText("Saved"));
  wait(60_000);
  expect(shownTitles()).toEqual(["Saved", "Friend request"]);
  act(() => appStore.getState().pauseToasts(false));
  wait(5199);
  expect(shownTitles()).toEqual(["Saved", "Friend request"]);
  wait(1);
  expect(shownTitles()).toEqual([]);
});

test("a click opens the toast's page, but its dismiss button does not", () => {
  notify("Hello", undefined, "info", { route: "friends" });
  click("Dismiss");
  expect(appStore.getState()).toMatchObject({ route: "home", toasts: [] });
  notify("Hello", undefined, "info", { route: "friends" });
  fireEvent.click(screen.getByRole("status"));
  expect(appStore.getState()).toMatchObject({ route: "friends", toasts: [] });
});

test.each([
  { leave: false, route: "home", toasts: 1 },
  { leave: true, route: "friends", toasts: 0 },
])("over unsaved work a click asks first, and goes only when told to ($leave)", ({ leave, ...after }) => {
  function Drawing() {
    useUnsavedWork(true);
    return null;
  }
  const asked = vi.fn(() => leave);
  vi.stubGlobal("confirm", asked);
  const { unmount } = render(<Drawing />);
  notify("Hello", undefined, "info", { route: "friends" });
  fireEvent.click(screen.getByRole("status"));
  expect(asked).toHaveBeenCalledOnce();
  expect(appStore.getState()).toMatchObject({ route: after.route, toasts: { length: after.toasts } });

  // Once the work is gone, nothing is asked.
  unmount();
  notify("Hello again", undefined, "info", { route: "servers" });
  fireEvent.click(screen.getByText("Hello again"));
  expect(asked).toHaveBeenCalledOnce();
  expect(appStore.getState().route).toBe("servers");
  vi.unstubAllGlobals();
});

test("do not disturb lets only errors pop up, and closing the inbox marks everything read", () => {
  click("Notifications");
  click("Mute");
  notify("Quiet");
  notify("Broken", undefined, "error");
  expect(shownTitles()).toEqual(["Broken"]);
  const bell = screen.getByTitle("Notifications (do not disturb)");
  expect(bell.textContent).toBe("2");

  fireEvent.keyDown(window, { key: "Escape" });
  expect(bell.textContent).toBe("");
  expect(createStore(createNotices).getState()).toMatchObject({ dnd: true, history: [{ read: true }, { read: true }] });
});

test("the inbox splits at midnight, filters, and opens an entry's page", () => {
  vi.setSystemTime(new Date(2030, 0, 1, 23, 59));
  notify("Invite", undefined, "info", { cat: "party", route: "friends" });
  vi.setSystemTime(new Date(2030, 0, 2, 0, 4));
  notify("Update");
  click("Notifications");
  const entryUnder = (name: string) => within(screen.getByRole("region", { name })).getByRole("button").textContent;
  expect([entryUnder("Today"), entryUnder("Earlier")]).toEqual(["Updatenow", "Invite5m"]);

  fireEvent.click(screen.getByRole("radio", { name: "Friends" }));
  expect(screen.queryByText("Today")).toBeNull();
  click(/Invite/);
  expect(appStore.getState().route).toBe("friends");
  expect(screen.queryByText("Earlier")).toBeNull();
});

test("in German an entry's age is German too", async () => {
  notify("Juniper");
  click("Notifications");
  await act(() => setLanguage("de"));
  try {
    expect(within(screen.getByRole("region", { name: "Heute" })).getByRole("button").textContent).toBe("Juniperjetzt");
  } finally {
    await act(() => setLanguage("en"));
  }
});

test("a stored inbox is cleaned and cut to 60, and new ids continue above it", () => {
  const entries = Array.from({ length: 75 }, (_, index) => ({ id: 500 - index, title: "Old" }));
  localStorage.setItem("orvel.inbox", JSON.stringify([null, { id: 1 }, ...entries]));
  const store = createStore(createNotices);
  expect(store.getState().history).toEqual(entries.slice(0, 60));
  store.getState().toast("New");
  expect(store.getState().history[0]?.id).toBe(501);
});
