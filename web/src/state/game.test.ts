import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { LaunchResult } from "@/bridge";
import { deferred, fakeHost, testAccount, type FakeHost } from "@/bridge/testing";
import { appStore, startGame, trackGamePhase } from ".";
import { resetStores, shownToasts } from "./testing";

const phase = () => appStore.getState().game;

let host: FakeHost;
let stopTracking: () => void;

beforeEach(() => {
  resetStores();
  host = fakeHost({ accounts_list: [testAccount("steve")], minecraft_version_installed: true, bisect_status: null });
  host.settings.vanillaVersions = ["1.20", "1.21"];
  stopTracking = trackGamePhase();
});

afterEach(() => {
  host.emit("game:exit", { pid: 1, code: 0 });
  stopTracking();
});

test("the phase stays preparing until the launch ends, whatever happens meanwhile", async () => {
  const answer = deferred<Partial<LaunchResult>>();
  host.answer({ launch_game: () => answer.promise });
  const start = startGame("1.21", { stage: "Installing" });
  expect(phase()).toEqual({ phase: "preparing", stage: "Installing" });
  await vi.waitFor(() => expect(host.callsTo("launch_game")).toHaveLength(1));

  expect(await startGame("1.20")).toBe(false);
  host.emit("game:exit", { pid: 99, code: 0 });
  expect(phase()).toEqual({ phase: "preparing", stage: "Starting Minecraft" });

  answer.resolve({ pid: 1 });
  expect(await start).toBe(true);
  expect(phase()).toEqual({ phase: "running", count: 1 });
  host.emit("game:exit", { pid: 1, code: 0 });
  expect(phase()).toEqual({ phase: "idle" });
});

test("a failed start is reported, and the phase goes back to what is really running", async () => {
  host.fail("launch_game", "No Java.");
  expect(await startGame("1.21")).toBe(false);
  expect(phase()).toEqual({ phase: "idle" });
  expect(shownToasts()).toEqual([["Couldn't start the game", "No Java."]]);

  host.answer({ running_instances: [[1, "1.20"]] });
  await startGame("1.21");
  expect(phase()).toEqual({ phase: "running", count: 1 });
});
