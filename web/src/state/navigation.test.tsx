import { fireEvent, render, renderHook, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { appStore, go, useNavigationInput } from ".";
import { resetStores, shownToasts } from "./testing";

const state = appStore.getState;
const ctrl = (key: string) => fireEvent.keyDown(window, { key, ctrlKey: true });

beforeEach(() => {
  resetStores();
  renderHook(useNavigationInput);
});

test("back and forward walk the last 50 pages, and a new page ends the way forward", () => {
  for (let step = 0; step < 60; step++) go(step % 2 ? "mods" : "store");
  expect(state().navBack).toHaveLength(50);
  fireEvent.mouseUp(window, { button: 3 });
  go("store");
  expect(state()).toMatchObject({ route: "store", navFwd: ["mods"] });
  fireEvent.mouseUp(window, { button: 4 });
  expect(state()).toMatchObject({ route: "mods", navFwd: [] });
  state().goBack();
  go("home");
  expect(state().navFwd).toEqual([]);
});

test("Ctrl with a digit opens a rail item on the tab that it last showed", () => {
  go("shots");
  const routes = ["4", "7", "2", ","].map((key) => (ctrl(key), state().route));
  expect(routes).toEqual(["servers", "servers", "shots", "settings"]);
});

test("Alt+Left goes back, except in a text field", () => {
  render(<input />);
  go("mods");
  fireEvent.keyDown(screen.getByRole("textbox"), { key: "ArrowLeft", altKey: true });
  expect(state().route).toBe("mods");
  fireEvent.keyDown(document.body, { key: "ArrowLeft", altKey: true });
  expect(state().route).toBe("home");
});

test("Ctrl+R refreshes the player's data instead of reloading the page", async () => {
  fakeHost().serve("GET /api/v1/auth/me", { user: { coins: 5 } });
  const browserHandlesIt = ctrl("r");
  expect(browserHandlesIt).toBe(false);
  await waitFor(() => expect(shownToasts()).toEqual([["Couldn't refresh", "Check your connection and try again."]]));
  expect(state().user).toEqual({ coins: 5 });
});
