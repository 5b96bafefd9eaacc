import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import type { VersionEntry } from "@/bridge";
import { playableHost } from "@/bridge/gameTesting";
import { deferred } from "@/bridge/testing";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { familiesOf } from "./families";
import { VersionsPage } from "./VersionsPage";

const button = (name: string | RegExp) => screen.findByRole("button", { name });
const click = async (name: string | RegExp) => fireEvent.click(await button(name));

function openPage(version: string) {
  appStore.setState({ version });
  const host = playableHost();
  return { host, ...render(<VersionsPage />) };
}

beforeEach(() => resetStores());

test("an unknown version shows the first entry and writes nothing", async () => {
  const { host } = openPage("0.1");
  await screen.findByRole("heading", { name: "Orvel 1.21.1" });
  expect(host.settings).toEqual({});
});

test("an Orvel family also offers the versions that Orvel has not reached", async () => {
  const { host } = openPage("1.8.9");
  await click("Orvel 1.21");
  await click("1.21.1");
  await click(/1\.21\.4.*No Orvel yet/);
  await screen.findByText(
    "Orvel's HUD, cosmetics and friends run on 1.21.1. 1.21.4 opens with Fabric: your own mods work.",
  );
  expect(host.settings.lastVersion).toBe("1.21.4");
});

test("a Forge entry is switched to plain Minecraft under its own id", async () => {
  const { host } = openPage("1.21.1-forge");
  fireEvent.click(await screen.findByTitle("Vanilla: plain Minecraft, no mods"));
  await waitFor(() => expect(host.settings.vanillaVersions).toEqual(["1.21.1-forge"]));
});

test("a double click launches, but only selects while a game runs", async () => {
  const { host } = openPage("1.8.9");
  const card = await button("Orvel 1.21");
  act(() => appStore.setState({ game: { phase: "running", count: 1 } }));
  fireEvent.click(card);
  fireEvent.doubleClick(card);
  await button("Stop game");
  expect(appStore.getState().version).toBe("1.21.1");
  expect(host.callsTo("running_instances")).toEqual([]);

  act(() => appStore.setState({ game: { phase: "idle" } }));
  fireEvent.doubleClick(card);
  await waitFor(() => expect(host.callsTo("launch_game")).toMatchObject([{ instanceId: "1.21.1" }]));
});

test("a new game folder is announced only once it is saved", async () => {
  const { host } = openPage("1.8.9");
  host.answer({ settings_pick_game_dir: "/big" });
  await click("Using Orvel's game folder");
  await waitFor(() => expect(shownToasts()).toHaveLength(1));
  expect(host.settings.gameDir).toBe("/big");

  host.fail("settings_set", "The disk is full.");
  await click("Using /big");
  await waitFor(() =>
    expect(shownToasts().map(([title]) => title)).toEqual(["Game folder changed", "Couldn't change the folder"]),
  );
});

test.each([
  ["Installation cancelled.", "Install cancelled"],
  ["The server cancelled the transfer.", "Couldn't install"],
])("an install outlives the page, and ending with %j leaves it usable", async (error, title) => {
  const { host, unmount } = openPage("1.21.1");
  const download = deferred<never>();
  host.answer({ install_vanilla: () => download.promise });
  await click("Install without playing");
  unmount();

  render(<VersionsPage />);
  await button("Cancel");
  act(() => host.emit("installer:progress", { stage: "Downloading assets", completed: 1, total: 4 }));
  await screen.findByText("1 of 4 files");
  expect(await button("Install & Play")).toHaveProperty("disabled", true);

  await act(async () => download.reject(new Error(error)));
  await waitFor(() => expect(shownToasts()[0]?.[0]).toBe(title));
  expect(await button("Install & Play")).toHaveProperty("disabled", false);
});

test("a failed refresh says so over the last list, and a retry that works takes the sentence away", async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  const { host } = openPage("1.8.9");
  host.fail("orvel_client_versions", "Down.").answer({ orvel_client_versions_saved: ["1.8.9", "1.21.1"] });
  await click("Orvel 1.21");
  fireEvent.click(await button("Try again"));
  await screen.findByText(/^Couldn't reach Orvel to refresh the versions/);
  expect(screen.getByRole("button", { name: "Orvel 1.21" })).toBeTruthy();

  host.answer({ orvel_client_versions: ["1.8.9", "1.21.1"] });
  fireEvent.click(await button("Try again"));
  await waitFor(() => expect(screen.queryByText(/^Couldn't reach Orvel/)).toBeNull());
});

test("families stand newest first, whatever the catalogue's order", () => {
  const entries = ["1.8.9", "26.1", "1.7.10", "1.21.1", "1.16.5", "1.20.1", "1.21.4"].map(
    (mc) => ({ id: mc, mc, flavor: "orvel" }) as VersionEntry,
  );
  expect(familiesOf(entries, "orvel").map(({ id }) => id)).toEqual(["26", "1.21", "1.20", "1.16", "1.8", "1.7"]);
});

test("a version without a caption of its own says its name once", async () => {
  appStore.setState({ version: "1.21.3" });
  playableHost().answer({
    minecraft_versions: ["1.21.4", "1.21.3", "1.8.9"].map((id) => ({ id, installed: false })),
    orvel_client_versions: ["1.21.3", "1.8.9"],
  });
  render(<VersionsPage />);
  const heading = await screen.findByRole("heading", { name: "Orvel 1.21.3" });
  expect(heading.parentElement?.textContent).not.toMatch(/1\.21\.3.*Orvel/);
});

test("only the cards of versions that Orvel runs on carry its emblem", async () => {
  const { container } = openPage("1.8.9");
  const emblems = () => container.querySelectorAll(".family-card .art-emblem").length;
  await button("Orvel 1.21");
  expect(emblems()).toBe(2);
  fireEvent.click(screen.getByRole("radio", { name: "Forge" }));
  await button("Forge 1.21");
  expect(emblems()).toBe(0);
});
