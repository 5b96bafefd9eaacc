import { act, render, screen, waitFor, within } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, describe, expect, test } from "vitest";
import type { SetupScan, VersionEntry } from "@/bridge";
import { playableHost } from "@/bridge/gameTesting";
import type { FakeHost } from "@/bridge/testing";
import { seasonalDecorationsOn } from "@/shared/art";
import { emitPageEvent } from "@/lib";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { SetupWizard } from ".";
import { memoryChoices, shortList } from "./rules";

const press = async (name: string | RegExp) => user.click(await screen.findByRole("button", { name }));
const expectToasts = (...toasts: unknown[]) => waitFor(() => expect(shownToasts()).toEqual(toasts));
const PACKS = [
  { id: "a", name: "Speed", description: "Fast", accent: "#fff", mods: ["sodium", "zoom"] },
  { id: "b", name: "Looks", description: "Pretty", accent: "#000", mods: ["zoom", "sky"] },
  { id: "c", name: "Modern", description: "New", accent: "#000", mods: ["iris"], loader: "fabric" },
];
const SCAN: SetupScan = {
  found: true,
  path: "/home/robin/.minecraft",
  parts: [
    { id: "worlds", count: 2, bytes: 5 * 1024 * 1024 },
    { id: "options", count: 1, bytes: 300 },
    { id: "mods", count: 3, bytes: 4096 },
  ],
};

function openWizard(answers: Parameters<FakeHost["answer"]>[0] = {}) {
  const host = playableHost()
    .answer({ desktop_hardware: { ramGb: 16 }, setup_scan: SCAN, mods_install: { files: [] }, ...answers })
    .serve("GET /api/v1/mods/packs", { packs: PACKS });
  render(<SetupWizard />);
  return host;
}

/** Goes on to the step of this rail label. */
async function reach(label: string) {
  await screen.findByRole("button", { name: /Get started/ });
  await press("Get started");
  while (!screen.getByRole("button", { name: new RegExp(label) }).hasAttribute("aria-current")) {
    await press(/^(Continue|Don't copy)$/);
  }
}

beforeEach(() => {
  resetStores();
  localStorage.clear();
});

test("it opens for a new player, and skipping marks only that it was seen", async () => {
  const host = openWizard();
  await press("Skip setup");
  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(host.callsTo("settings_set")).toEqual([{ patch: { tauriSetupDone: true } }]);
});

test("it stays away once done, and opens at the step that is asked for", async () => {
  const host = openWizard();
  host.settings.setupDone = true;
  await waitFor(() => expect(host.callsTo("settings_get").length).toBeGreaterThan(0));
  expect(screen.queryByRole("dialog")).toBeNull();
  act(() => emitPageEvent("orvel:setup", { step: 2 }));
  await screen.findByText("Which version do you play most?");
});

describe("the file import", () => {
  test("what is found is offered, settings and mods unchosen, and a copy that partly fails stays on the step", async () => {
    const host = openWizard({ setup_import: { copied: { worlds: 2 }, skipped: {}, failed: { worlds: 1 } } });
    await reach("Your files");
    const rows = await screen.findAllByRole("checkbox");
    expect(rows.map((row) => [row.textContent, row.getAttribute("aria-checked")])).toEqual([
      ["WorldsYour singleplayer worlds2 · 5 MB", "true"],
      ["Settings and keybindsVideo, sound and controls1 KB", "false"],
      ["ModsMods from the matching Orvel profile3 · 4 KB", "false"],
    ]);
    await user.click(rows[2]!);
    await press("Copy my files");
    await expectToasts(
      ["Copied 2 items", "Your original files were left untouched."],
      ["Couldn't copy your files", "1 item couldn't be copied."],
    );
    expect(host.callsTo("setup_import")).toEqual([{ version: "1.8.9", parts: ["worlds", "mods"] }]);
    screen.getByText("Copied to Orvel 1.8.9.");
  });

  test("with nothing found, the step goes on and copies nothing", async () => {
    const host = openWizard({ setup_scan: { found: false, path: "", parts: [] } });
    await reach("Your files");
    await screen.findByText("No files to import were found for this profile.");
    await press("Continue");
    await screen.findByText("Add some mods");
    expect(host.callsTo("setup_import")).toEqual([]);
  });
});

test("finishing saves the choices in one go, installs each mod of the chosen packs once and keeps each pack", async () => {
  const host = openWizard({
    mods_install: ({ project }) =>
      project === "sky" ? Promise.reject(new Error("No build.")) : { files: [`${project}.jar`] },
  });
  await reach("Mods");
  // Only the packs for 1.8.9's loader: the one that names another loader is left out.
  expect(screen.queryByText("Modern")).toBeNull();
  await user.click(await screen.findByRole("checkbox", { name: /Speed/ }));
  await user.click(screen.getByRole("checkbox", { name: /Looks/ }));
  await press("Continue");
  await user.click(screen.getByRole("switch", { name: "Seasonal decorations" }));
  await press("Continue");
  within(screen.getByText("Mod packs").parentElement!).getByText("Speed, Looks");
  await press("Finish");

  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(host.callsTo("mods_install").map(({ project }) => project)).toEqual(["sodium", "zoom", "sky"]);
  // The Mods page names the pack that is on by the files it brought.
  expect(host.callsTo("mods_set_profile")).toEqual([
    { version: "1.8.9", name: "Speed", files: ["sodium.jar", "zoom.jar"] },
    { version: "1.8.9", name: "Looks", files: ["zoom.jar"] },
  ]);
  expect(host.callsTo("settings_set")).toEqual([
    {
      patch: {
        graphicsProfile: "fps",
        memoryMb: 4096,
        afterLaunch: "minimize",
        discordPresence: true,
        seasonal: false,
        lastVersion: "1.8.9",
      },
    },
    { patch: { tauriSetupDone: true } },
  ]);
  expect(seasonalDecorationsOn()).toBe(false);
  expect(shownToasts()).toEqual([
    ["You're all set", "2 of 3 mods installed for Orvel 1.8.9. Press Launch when you're ready."],
  ]);
});

test("a failed save keeps the wizard open", async () => {
  const host = openWizard();
  await reach("Summary");
  host.fail("settings_set", "The disk is full.");
  await press("Finish");
  await expectToasts(["Couldn't finish setup", "The disk is full."]);
  screen.getByRole("dialog");
  expect(appStore.getState().version).toBe("1.8.9");
});

test.each([
  [8, [2048, 3072, 4096]],
  [64, [2048, 3072, 4096, 6144, 8192, 12288]],
  [2, [2048]],
])("a machine with %i GB is offered %j MB", (ramGb, choices) => expect(memoryChoices(ramGb)).toEqual(choices));

test("the short list keeps a chosen 1.21 release, once", () => {
  const orvel = (id: string) => ({ id, mc: id, flavor: "orvel" }) as VersionEntry;
  const entries = ["26.1", "1.21.11", "1.21.4", "1.20.1", "1.8.9"].map(orvel);
  expect(shortList(entries, "1.21.4").map(({ id }) => id)).toEqual(["1.8.9", "26.1", "1.21.11", "1.20.1", "1.21.4"]);
  expect(shortList(entries, "1.8.9").map(({ id }) => id)).toEqual(["1.8.9", "26.1", "1.21.11", "1.20.1"]);
});
