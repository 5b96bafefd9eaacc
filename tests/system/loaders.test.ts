import { execFile } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import { expect, test } from "vitest";
import { FABRIC_MAVEN, FABRIC_META, STABLE_FABRIC_LOADER } from "../../sandbox/public/loaders/fabric";
import { forge } from "../../sandbox/public/loaders/forge";
import { FORGE_MAVEN } from "../../sandbox/public/loaders/forge-installers";
import { mavenPath } from "../../sandbox/public/mojang/store";
import { putFile, startLauncher, type Launcher } from "../support";
import { orderGame } from "../support/game";
import { installLoader, installVanilla, progressOf } from "../support/install";

interface Profile {
  mainClass: string;
  libraries: { name: string; natives: object | null }[];
}

const INSTALLER_OF_1_20_1 = `${FORGE_MAVEN}/net/minecraftforge/forge/1.20.1-47.4.0/forge-1.20.1-47.4.0-installer.jar`;

const inVersion = (launcher: Launcher, version: string, name = "") =>
  join(launcher.home.gameDir, "versions", version, name);
const libraryFile = (launcher: Launcher, name: string) => join(launcher.home.gameDir, "libraries", mavenPath(name));
const hasProfile = (launcher: Launcher, version: string, loader: string) =>
  launcher.call("loader_profile_installed", { version, loader });

function storedProfile(launcher: Launcher, version: string, loader: string): Profile {
  const read = (name: string) => JSON.parse(readFileSync(inVersion(launcher, version, name), "utf8"));
  return loader === "forge" ? read("forge.json").profile : read(`${version}-loader.json`);
}

async function launcherWith(version: string): Promise<Launcher> {
  const launcher = await startLauncher();
  await installVanilla(launcher, version);
  return launcher;
}

test.for([
  { loader: "fabric", version: "1.21.11", build: STABLE_FABRIC_LOADER, files: 4, damage: "org.ow2.asm:asm:9.8" },
  { loader: "legacy-fabric", version: "1.8.9", build: STABLE_FABRIC_LOADER, files: 6, damage: "org.ow2.asm:asm:9.8" },
  { loader: "forge", version: "1.20.1", build: "47.4.0", files: 1, damage: "cpw.mods:bootstraplauncher:1.1.2" },
  {
    loader: "forge",
    version: "1.7.10",
    build: "10.13.4.1614",
    files: 3,
    damage: "net.minecraftforge:forge:1.7.10-10.13.4.1614-1.7.10",
  },
])("$loader for $version installs, starts the game and repairs", async ({ loader, version, build, files, damage }) => {
  const launcher = await startLauncher();
  const { javaPath } = await installVanilla(launcher, version);
  expect(await hasProfile(launcher, version, loader)).toBe(false);
  expect(await installLoader(launcher, version, loader)).toMatchObject({ loader, version: build, downloaded: files });
  expect(await hasProfile(launcher, version, loader)).toBe(true);
  expect(await hasProfile(launcher, version, "orvel")).toBe(loader !== "forge");
  expect(progressOf(launcher).at(-1)?.stage).toBe(`${loader === "forge" ? "Forge" : "Loader"} profile installed`);
  expect(existsSync(inVersion(launcher, version, "forge-installer"))).toBe(false);

  const { mainClass, libraries } = storedProfile(launcher, version, loader);
  const jars = libraries.filter(({ natives }) => !natives).map(({ name }) => libraryFile(launcher, name));
  expect(jars.filter((jar) => !existsSync(jar))).toEqual([]);
  const cwd = inVersion(launcher, version);
  orderGame(cwd, "exit 0");
  const command = ["-cp", [...jars, `${version}.jar`].join(":"), mainClass, "--username", "Robin"];
  expect((await promisify(execFile)(javaPath, command, { cwd, env: {} })).stdout).toMatch(/is loading.*user: Robin/s);

  expect((await installLoader(launcher, version, loader)).downloaded).toBe(0);
  const sound = readFileSync(libraryFile(launcher, damage));
  putFile(libraryFile(launcher, damage), "damaged");
  await installLoader(launcher, version, loader);
  expect(readFileSync(libraryFile(launcher, damage))).toEqual(sound);
});

test("Legacy Fabric's native code joins the game's own", async () => {
  const launcher = await launcherWith("1.8.9");
  await installLoader(launcher, "1.8.9", "legacy-fabric");
  expect(readdirSync(inVersion(launcher, "1.8.9", "natives"))).toEqual(["liblwjgl.so", "liblwjgl64.so"]);
});

test("an install that cannot begin says why", async () => {
  const launcher = await launcherWith("1.13.2");
  for (const [version, loader, sentence] of [
    ["../x", "orvel", "Choose a valid Minecraft release."],
    ["1.13.2", "orvel", "Choose a supported Minecraft loader."],
    ["1.20.1", "fabric", "Install the vanilla Minecraft version before adding a loader."],
    ["1.13.2", "fabric", "No stable loader is available for Minecraft 1.13.2."],
    ["1.13.2", "forge", "Forge is not available for Minecraft 1.13.2 yet."],
  ]) {
    expect(await launcher.failure("install_loader", { version, loader })).toBe(sentence);
  }
  launcher.sandbox.state(forge).promos["1.13.2-latest"] = "../25";
  await expect(installLoader(launcher, "1.13.2", "forge")).rejects.toThrow("invalid build version");
});

test("a Fabric install that fails on the way writes no profile", async () => {
  const launcher = await launcherWith("1.20.1");
  const failure = () => launcher.failure("install_loader", { version: "1.20.1", loader: "fabric" });
  for (const [answer, sentence] of [
    [
      { status: 302, headers: { location: "http://example.org/" } },
      "Could not reach loader metadata: the server redirected a secure request to plain HTTP",
    ],
    [{ body: [{ loader: { version: "1" } }] }, "Could not parse loader metadata: "],
    [{ body: [{ loader: { version: "../1", stable: false } }] }, "The loader metadata contains an invalid version."],
  ] as const) {
    launcher.sandbox.script(`${FABRIC_META}/1.20.1`, { ...answer, times: 1 });
    expect(await failure()).toContain(sentence);
  }
  launcher.sandbox.script(`${FABRIC_MAVEN}org/*`, { body: "not the library" });
  expect(await failure()).toContain("Couldn't download asm-9.8.jar");
  expect(await hasProfile(launcher, "1.20.1", "fabric")).toBe(false);
});

test.for([{ status: 404 }, { body: "0".repeat(40) }, { body: "" }])(
  "a Forge installer whose digest is %j is not run",
  async (answer) => {
    const launcher = await launcherWith("1.20.1");
    launcher.sandbox.script(`${INSTALLER_OF_1_20_1}.sha1`, answer);
    await expect(installLoader(launcher, "1.20.1", "forge")).rejects.toThrow("Couldn't download forge-1.20.1-47.4.0-");
    expect(progressOf(launcher, "Installing Forge")).toEqual([]);
    expect(readdirSync(inVersion(launcher, "1.20.1", "forge-installer"))).toEqual([]);
  },
);

test.for(["", ".sha1"])("a cancel while fetching the installer%s tries no other name", async (suffix) => {
  const launcher = await launcherWith("1.20.1");
  launcher.sandbox.script(INSTALLER_OF_1_20_1 + suffix, { hang: true });
  const failure = launcher.failure("install_loader", { version: "1.20.1", loader: "forge" });
  await launcher.sandbox.waitForRequest(INSTALLER_OF_1_20_1 + suffix);
  await launcher.call("cancel_downloads");
  expect(await failure).toBe("Installation cancelled.");
  expect(launcher.sandbox.requests(`${FORGE_MAVEN}/*`).at(-1)?.url.href).toBe(INSTALLER_OF_1_20_1 + suffix);
});

test("the Forge list tells an outdated install, and survives a damaged one", async () => {
  const launcher = await launcherWith("1.7.2");
  launcher.sandbox.state(forge).promos["1.7.2-recommended"] = "10.12.2.1121";
  await installLoader(launcher, "1.7.2", "forge");
  putFile(inVersion(launcher, "1.20.1", "forge.json"), "{ damaged");
  launcher.sandbox.state(forge).promos = { "1.7.2-latest": "11", "1.20.1-latest": "47", "1.9-latest": "12" };
  expect(await launcher.call("forge_versions")).toEqual([
    { minecraftVersion: "1.20.1", build: "47", installed: true, installedBuild: null },
    { minecraftVersion: "1.7.2", build: "11", installed: true, installedBuild: "10.12.2.1121" },
    { minecraftVersion: "1.9", build: "12", installed: false, installedBuild: null },
  ]);
});
