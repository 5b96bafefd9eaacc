import { readdirSync, readFileSync, rmSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { modJar, type ModJar } from "../../sandbox/make/mod-jar";
import type { BisectStatus, LauncherInstance, ModAddResult, ModEntry } from "../../web/src/bridge/types/mods";
import { putFile, startLauncher } from "../support";

const version = "1.20.1";

async function startWithMods(mods: ModJar[]) {
  const launcher = await startLauncher();
  const modsDir = join(launcher.home.gameDir, "instances", version, "mods");
  mods.forEach((mod) => putFile(join(modsDir, `${mod.id}.jar`), modJar(mod)));
  const jars = () => readdirSync(modsDir).filter((name) => name.includes(".jar"));
  return { launcher, modsDir, jars };
}

test.each([
  ["fabric", version],
  ["forge", "1.20.1-forge"],
  ["neoforge", "1.21-forge"],
  ["old-forge", "1.8.9-forge"],
] as const)("a dropped %s jar is listed with its details", async (loader, profile) => {
  const launcher = await startLauncher();
  const details = { id: "lamps", name: "Lamps", version: "2.1", description: "Warm light.", authors: ["Ada", "Bo"] };
  const jar = modJar({ ...details, loader });
  const files = [{ name: "lamps.jar", size: jar.length, dataBase64: jar.toString("base64") }];
  const icon = expect.stringMatching(/^asset:\/\/localhost\/mod-icon\//);
  expect(await launcher.call("mods_add_files", { version: profile, files })).toEqual({
    added: ["lamps.jar"],
    rejected: [],
    blocked: [],
    doubtful: [],
    misnamed: [],
    mods: [{ ...details, file: "lamps.jar", enabled: true, size: jar.length, icon, project: null }],
  });
});

test("a saved set of mods is switched to and deleted", async () => {
  const { launcher, jars } = await startWithMods([{ id: "a" }, { id: "b" }]);
  await launcher.call("mods_toggle", { version, file: "a.jar", enabled: false });
  await launcher.call("mods_save_profile", { version, name: "Light" });
  await launcher.call("mods_set_profile", { version, name: "Heavy", files: ["a.jar.disabled"] });
  await launcher.call("mods_apply_profile", { version, name: "Heavy" });
  expect(jars()).toEqual(["a.jar", "b.jar.disabled"]);
  await launcher.call("mods_delete_profile", { version, name: "Heavy" });
  expect(await launcher.call("mods_profiles", { version })).toEqual({ Light: ["b.jar"] });
});

test("a removed mod goes to the trash, and only its source is forgotten", async () => {
  const { launcher, modsDir } = await startWithMods([]);
  const jar = modJar({ id: "a" });
  putFile(join(modsDir, "a.jar.disabled"), jar);
  const profiles = { Mine: ["a.jar"] };
  const modsFile = putFile(join(modsDir, ".orvel-mods.json"), { sources: { "a.jar": { project: "P" } }, profiles });
  symlinkSync(modsFile, join(modsDir, "link.jar"));

  expect(await launcher.failure("mods_remove", { version, file: "link.jar" })).toBe(
    "Choose a regular mod file to move to the trash.",
  );
  expect(await launcher.call<ModEntry[]>("mods_remove", { version, file: "a.jar.disabled" })).toEqual([]);
  expect(readFileSync(join(launcher.home.env.XDG_DATA_HOME, "Trash/files/a.jar.disabled"))).toEqual(jar);
  expect(JSON.parse(readFileSync(modsFile, "utf8"))).toEqual({ sources: {}, profiles });
});

test("the mods folder is created before it is opened", async () => {
  const { launcher, modsDir, jars } = await startWithMods([]);
  await launcher.call("mods_folder", { version });
  expect(launcher.desktop("open_path")).toMatchObject([{ path: modsDir }]);
  expect(jars()).toEqual([]);
});

test("a mod's dependents and the folder's fingerprint", async () => {
  const mods = [
    { id: "core" },
    { id: "maps", name: "Tiny Maps", depends: ["core"] },
    { id: "atlas", depends: ["maps"] },
  ];
  const { launcher, modsDir } = await startWithMods(mods);
  expect(await launcher.call("mods_dependents", { version, file: "core.jar" })).toEqual([
    { file: "maps.jar", name: "Tiny Maps" },
    { file: "atlas.jar", name: "atlas" },
  ]);
  const before = await launcher.call<string>("mods_signature", { version });
  await launcher.call("mods_toggle", { version, file: "atlas.jar", enabled: false });
  const after = await launcher.call<string>("mods_signature", { version });
  expect(after).toMatch(/^[0-9a-f]{40}$/);
  expect(after).not.toBe(before);
  // Written by another program in place, at the same size.
  const jar = join(modsDir, "core.jar");
  writeFileSync(jar, readFileSync(jar));
  utimesSync(jar, new Date(), new Date(Date.now() + 5000));
  expect(await launcher.call("mods_signature", { version })).not.toBe(after);
});

test("a diagnostic survives restarts and leaves the culprit off", async () => {
  const culprit = { id: "maps", name: "Tiny Maps", depends: ["core"] };
  const { launcher, jars, modsDir } = await startWithMods([{ id: "birds" }, { id: "core" }, culprit, { id: "zoom" }]);
  let status = await launcher.call<BisectStatus>("bisect_start", { version });
  // A jar added by hand would make the game's answer say nothing about the set under test.
  putFile(join(modsDir, "extra.jar"), modJar({ id: "extra" }));
  expect(await launcher.failure("launch_game", { version, loader: "fabric" })).toMatch(
    /^The active mods changed during the diagnostic\./,
  );
  rmSync(join(modsDir, "extra.jar"));
  while (!status.culprit && !status.failed) {
    await launcher.restart({ kill: true });
    expect(await launcher.call("bisect_status")).toEqual(status);
    status = await launcher.call<BisectStatus>("bisect_answer", { crashed: jars().includes("maps.jar") });
  }
  expect(status.culprit).toBe("Tiny Maps");

  await launcher.call("bisect_stop", { disable: true });
  expect(jars()).toEqual(["birds.jar", "core.jar", "maps.jar.disabled", "zoom.jar"]);
  expect(await launcher.call("bisect_status")).toBeNull();
});

test("importing from another launcher needs the mod policy and waits for a diagnostic", async () => {
  const { launcher, jars } = await startWithMods([{ id: "a" }, { id: "b" }]);
  const source = launcher.home.path("MultiMC/instances/Cosy/.minecraft/mods");
  ["lamps", "xray"].forEach((id) => putFile(join(source, `${id}.jar`), modJar({ id })));
  expect(await launcher.call<LauncherInstance[]>("mods_launchers")).toEqual([
    { launcher: "MultiMC", name: "Cosy", mc: null, path: source, mods: 2 },
  ]);

  const args = { version, path: source };
  await launcher.call("bisect_start", { version });
  expect(await launcher.failure("mods_import_launcher", args)).toBe("Stop testing mods before importing files.");
  await launcher.call("bisect_stop", { disable: false });

  launcher.sandbox.script("GET /api/v1/mods/policy", { status: 503, body: {}, times: 1 });
  expect(await launcher.failure("mods_import_launcher", args)).toBe(
    "Could not verify the Orvel mod policy (HTTP 503).",
  );
  expect(jars()).toEqual(["a.jar", "b.jar"]);

  launcher.sandbox.script("GET /api/v1/mods/policy", { body: { blocked: ["XRay"] } });
  expect(await launcher.call<ModAddResult>("mods_import_launcher", args)).toMatchObject({
    added: ["lamps.jar"],
    rejected: ["xray.jar"],
    blocked: ["xray.jar"],
  });
});
