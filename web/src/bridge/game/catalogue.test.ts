import { expect, test, vi } from "vitest";
import { orvel } from "..";
import { fakeHost } from "../testing";

const RELEASES = ["26.1", "1.21.10", "1.21.9", "1.21.1", "1.16.5", "1.15", "1.12.2", "1.8.9", "1.7.10"];

function catalogueHost() {
  return fakeHost({
    minecraft_versions: RELEASES.map((id) => ({ id, installed: id !== "26.1" })),
    app_info: { gameDir: "/games", platform: "linux" },
    orvel_client_versions: ["1.8.9", "1.21.1", "1.16.5", "0.1"],
    orvel_client_installed_versions: ["1.8.9"],
    playtime_stats: { byVersion: { "1.12.2-forge": 5000 } },
    forge_versions: [
      { minecraftVersion: "1.21.9", build: "2", installed: true, installedBuild: "1" },
      { minecraftVersion: "1.15", build: "1" },
      { minecraftVersion: "1.12.2", build: "1", installed: true, installedBuild: "1" },
    ],
  });
}

test("lists the playable profiles in display order", async () => {
  catalogueHost().settings = { clientChannel: "dev", devChannel: false };
  const entries = await orvel.versions.list();
  expect(entries.map(({ label, tag, installed }) => [label, tag, installed])).toEqual([
    ["26.1", "Latest release", false],
    ["Orvel 1.21.1", "Modern", false],
    ["1.21.10", "Fabric", true],
    ["1.21.9", "Fabric", true],
    ["1.21.9 Forge", "Your own mods", false],
    ["1.12.2", "Fabric", true],
    ["1.12.2 Forge", "Your own mods", true],
    ["1.7.10", "Fabric", true],
    ["Orvel 1.16.5", "Nether update", false],
    ["Orvel 1.8.9", "PvP", true],
  ]);
  expect(entries[6]).toMatchObject({ playedMs: 5000, channel: "stable", instanceDir: "/games/instances/1.12.2-forge" });
});

test("goes without the lists that are out of reach", async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  catalogueHost().fail("orvel_client_versions", "Down.").fail("forge_versions", "Down.").fail("playtime_stats", "Bad.");
  const entries = await orvel.versions.list();
  expect(entries.map(({ id }) => id)).toEqual(["26.1", "1.21.10", "1.21.9", "1.21.1", "1.12.2", "1.7.10"]);
  expect(entries.every(({ clientList }) => clientList === "missing")).toBe(true);
});

test("a failed refresh keeps the Orvel profiles of the last list that arrived", async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  catalogueHost()
    .fail("orvel_client_versions", "Down.")
    .answer({ orvel_client_versions_saved: ["1.8.9"] });
  const entries = await orvel.versions.list();
  expect(entries.find(({ mc }) => mc === "1.8.9")).toMatchObject({ label: "Orvel 1.8.9", flavor: "orvel" });
  expect(entries.find(({ mc }) => mc === "1.21.1")).toMatchObject({ label: "1.21.1", flavor: "fabric" });
  expect(entries.every(({ clientList }) => clientList === "saved")).toBe(true);

  catalogueHost();
  expect((await orvel.versions.list()).some(({ clientList }) => clientList)).toBe(false);
});
