import { act, render, screen, waitFor } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, expect, test } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { startBisection } from ".";
import { BisectBar } from "./BisectBar";

const button = (name: string) => screen.findByRole<HTMLButtonElement>("button", { name });
const searching = { step: 5, total: 3, testing: [..."ABCDEF"], culprit: null, failed: false };

beforeEach(() => resetStores());

test("a search found at start-up is answered once the game has closed, and its suspect turned off", async () => {
  const host = fakeHost({ bisect_status: searching, bisect_answer: { culprit: "C" }, bisect_stop: undefined });
  appStore.setState({ game: { phase: "running", count: 1 } });
  render(<BisectBar />);
  await screen.findByText("Test 5 of ~5");
  screen.getByText("A, B, C, D +2");
  expect((await button("It crashed")).disabled).toBe(true);

  act(() => appStore.setState({ game: { phase: "idle" } }));
  await user.click(await button("It crashed"));
  await user.click(await button("Turn it off"));
  await waitFor(() => expect(appStore.getState().bisect).toBeNull());
  expect(host.callsTo("bisect_answer")).toEqual([{ crashed: true }]);
  expect(host.callsTo("bisect_stop")).toEqual([{ disable: true }]);
  expect(shownToasts()).toEqual([["C is off", "Your other mods are back how you had them."]]);
});

test("a failed stop keeps the bar", async () => {
  fakeHost({ bisect_status: { culprit: "C" } }).fail("bisect_stop", "The disk is full.");
  render(<BisectBar />);
  await user.click(await button("Keep it on"));
  await waitFor(() => expect(shownToasts()).toEqual([["Couldn't do that", "The disk is full."]]));
  screen.getByText("Suspect mod: C");
});

test("a diagnostic whose file cannot be read says so and can still be stopped", async () => {
  const reason =
    "The mod diagnostic's file /data/mod-bisect.json cannot be read: unexpected end. Stop the mod diagnostic to end it.";
  const host = fakeHost({ bisect_stop: undefined }).fail("bisect_status", reason);
  render(<BisectBar />);
  await screen.findByText(reason);
  await user.click(await button("Stop testing"));
  await waitFor(() => expect(screen.queryByText(reason)).toBeNull());
  expect(host.callsTo("bisect_stop")).toEqual([{ disable: false }]);
});

test("starting selects the version under test", async () => {
  fakeHost({ bisect_start: searching });
  await startBisection("1.20.1");
  expect(appStore.getState()).toMatchObject({ version: "1.20.1", bisect: searching });
});

test.each([
  [{ ...searching, testing: ["A"] }, "Only 1 of your mods is on right now. Press Play and do what made it crash."],
  [
    { ...searching, testing: ["A", "B"] },
    "Only 2 of your mods are on right now. Press Play and do what made it crash.",
  ],
  [
    { failed: true, left: 0, testing: [], crashed: ["A", "B"] },
    "It crashed with these mods on, but not with fewer of them: two of them may only crash together, or the crash doesn't happen every time.",
  ],
  [
    { failed: true, left: 2, testing: [], crashed: [] },
    "These mods require each other, so no test can tell them apart.",
  ],
  [
    { failed: true, left: 0, testing: [], crashed: [] },
    "Every test worked, so the crash likely comes from two mods together or from something else.",
  ],
])("the bar says what the answers show: %j", async (status, sentence) => {
  fakeHost({ bisect_status: { culprit: null, crashed: [], ...status } });
  render(<BisectBar />);
  await screen.findByText(sentence);
});
