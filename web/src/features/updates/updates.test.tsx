import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { resetStores, shownToasts } from "@/state/testing";
import { UpdateOverlay, UpdatePill, useStartupUpdate } from ".";
import { takeUnseenReleases } from "./releaseNotes";

beforeEach(() => resetStores());
afterEach(() => vi.unstubAllGlobals());

test.each([
  { lastSeenVersion: "", lastSeenRelease: "", shown: [] },
  { lastSeenVersion: "0.65.0.1", lastSeenRelease: "", shown: [] },
  { lastSeenVersion: "0.66.0", lastSeenRelease: "", shown: [] },
  { lastSeenVersion: "0.64.2", lastSeenRelease: "", shown: ["0.65.0"] },
  { lastSeenVersion: "0.64.2", lastSeenRelease: "0.64.2", shown: ["0.65.0", "0.64.10"] },
])("coming from $lastSeenVersion with notes read up to $lastSeenRelease", async ({ shown, ...seen }) => {
  const releases = ["0.65.0", "0.64.10", "0.64.2"].map((version) => ({ version }));
  vi.stubGlobal("fetch", async () => Response.json({ releases }));
  const host = fakeHost({ app_info: { version: "0.65.0.2" } });
  host.settings = seen;
  expect((await takeUnseenReleases()).map(({ version }) => version)).toEqual(shown);
  expect(host.settings).toEqual({ lastSeenVersion: "0.65.0.2", lastSeenRelease: shown[0] ?? "" });
});

test("only an update begun at start-up covers the window, and it can be skipped", async () => {
  const download = { state: "downloading", version: "1.0.0", percent: 40, startup: false } as const;
  const host = fakeHost({ update_state: download, update_skip: download });
  render(
    <>
      <UpdatePill />
      <UpdateOverlay />
    </>,
  );
  await screen.findByText("Updating · 40%");
  expect(screen.queryByRole("dialog")).toBeNull();

  act(() => host.emit("orvel-updater-state", { ...download, startup: true }));
  fireEvent.click(screen.getByText("Skip for now"));
  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
});

test("a skip reaches everything that shows the update at once, also while the download sends no news", async () => {
  const download = { state: "downloading", version: "1.0.0", percent: 40, startup: true } as const;
  fakeHost({ update_state: download, update_skip: { ...download, startup: false } });
  function TitleBarTools() {
    return useStartupUpdate() ? null : <UpdatePill />;
  }
  render(
    <>
      <TitleBarTools />
      <UpdateOverlay />
    </>,
  );
  fireEvent.click(await screen.findByText("Skip for now"));
  await screen.findByText("Updating · 40%");
  expect(screen.queryByRole("dialog")).toBeNull();
});

test.each([
  ["The download stalled.", "The download stalled."],
  [
    "Could not download the update: Transferred a partial file",
    "Could not download the update: Transferred a partial file.",
  ],
])("a download that fails with %j says so, once the overlay has gone", async (message, said) => {
  const download = { state: "downloading", version: "1.0.0", percent: 40, startup: true } as const;
  const host = fakeHost({ update_state: download });
  render(<UpdateOverlay />);
  await screen.findByText("Skip for now");

  act(() => host.emit("orvel-updater-state", { state: "error", message }));
  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(shownToasts()).toEqual([["Orvel couldn't update", `${said} You're still on this version.`]]);
});
