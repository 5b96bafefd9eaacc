import { existsSync, readdirSync, readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { furnishProfile, HUD_CONFIG, resourcePack } from "../../sandbox/make/content";
import { startWithProfile } from "../support/mods";

async function startPlayed() {
  const profile = await startWithProfile("1.20.4");
  furnishProfile(profile.launcher.home.gameDir, "1.20.4");
  return profile;
}

test("packs are added, listed and removed, and the folders open", async () => {
  const { call, launcher, profileDir } = await startPlayed();
  const pack = resourcePack("Autumn");
  const files = [{ name: "autumn.zip", size: pack.length, dataBase64: pack.toString("base64") }];
  expect(await call("packs_add_files", { files })).toMatchObject({ added: ["autumn.zip"], rejected: [] });
  await call("packs_remove", { file: "Clear Glass.zip" });
  expect(await call("packs_list")).toMatchObject([
    {
      name: "autumn",
      size: pack.length,
      folder: false,
      icon: expect.stringMatching(/^asset:\/\/localhost\/checked\/[0-9a-f]{64}$/),
    },
    { file: "Duel 16x.zip", description: "Short swords, low fire" },
    { file: "Soft Meadows.zip", description: "Gentle greens and rounder leaves" },
  ]);

  await call("packs_folder");
  await call("worlds_folder");
  const opened = launcher.desktop("open_path").map(({ path }) => path);
  expect(opened).toEqual([`${profileDir}/resourcepacks`, `${profileDir}/saves`]);
});

test("a pack sent in pieces is added whole, and one with a broken piece is not", async () => {
  const { call, profileDir } = await startPlayed();
  const pack = resourcePack("Autumn");
  const pieces: string[] = pack.toString("base64").match(/.{1,400}/g) ?? [];
  const broken = pieces.with(1, `${pieces[1]?.slice(0, -4)}AA==`);
  const sent = (name: string, dataBase64: string[]) => ({ name, size: pack.length, dataBase64 });
  const files = [sent("autumn.zip", pieces), sent("broken.zip", broken)];
  expect(await call("packs_add_files", { files })).toMatchObject({ added: ["autumn.zip"], rejected: ["broken.zip"] });
  expect(readFileSync(`${profileDir}/resourcepacks/autumn.zip`)).toEqual(pack);
  const left = readdirSync(`${profileDir}/resourcepacks`);
  expect(left.filter((name) => name === "broken.zip" || name.startsWith("."))).toEqual([]);
});

test("a layout is applied and undone", async () => {
  const { call } = await startPlayed();
  const { hud, ...settings } = HUD_CONFIG;
  expect(await call("layouts_apply", { data: { hud: { fps: { x: 0.5 } } } })).toBe(true);
  expect(await call("layouts_read")).toMatchObject({ hud: { fps: { x: 0.5 }, cps: { enabled: false } } });
  expect(await call("layouts_backups")).toEqual([{ id: expect.any(String), at: expect.any(Number) }]);
  expect(await call("layouts_undo")).toEqual([]);
  expect(await call("layouts_read")).toEqual({ hud, settings });
});

test("a screenshot is renamed, read, shown, made small and deleted", async () => {
  const { call, launcher, read } = await startPlayed();
  const [newest, ...older] = await call<{ id: string }[]>("screenshots_list");
  const id = "1.20.4/screenshots/Dawn.png";
  expect(await call("screenshots_rename", { id: newest?.id, name: "Dawn" })).toMatchObject([{ id }, ...older]);
  expect(await call("screenshots_read", { id })).toBe(read("screenshots/Dawn.png").toString("base64"));
  await call("screenshots_show", { id });
  expect(launcher.desktop("reveal")).toMatchObject([{ path: expect.stringContaining(id) }]);
  const thumbnail = await call<string>("screenshots_thumbnail", { id });
  // The width in the picture's header.
  expect(readFileSync(thumbnail).readUInt32BE(16)).toBe(480);
  await call("screenshots_delete", { id });
  expect(await call("screenshots_list")).toEqual(older);
  expect(existsSync(thumbnail)).toBe(false);
});
