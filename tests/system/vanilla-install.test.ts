import { execFile } from "node:child_process";
import { existsSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import { expect, test } from "vitest";
import { MANIFEST_URL, mojang } from "../../sandbox/public/mojang";
import { versionMetadata } from "../../sandbox/public/mojang/metadata";
import { RELEASES } from "../../sandbox/public/mojang/releases";
import { DATA, META, RESOURCES, type MojangStore } from "../../sandbox/public/mojang/store";
import { putFile, startLauncher, waitFor, type Launcher } from "../support";
import { orderGame } from "../support/game";
import { installVanilla, isInstalled, progressOf } from "../support/install";

const inGame = (launcher: Launcher, path: string) => join(launcher.home.gameDir, path);

test("a release installs, reports its stages, and its game runs on the installed Java", async () => {
  const launcher = await startLauncher();
  const result = await installVanilla(launcher, "1.17.1");
  expect(result).toMatchObject({ version: "1.17.1", installed: true, javaMajor: 16 });
  expect(result.javaPath).toContain(join(launcher.home.appDataDir, "runtime/java17/"));
  expect([...new Set(progressOf(launcher).map(({ stage }) => stage))]).toEqual([
    "Reading version",
    "Downloading Minecraft files",
    "Preparing native libraries",
    "Downloading Java 17",
    "Minecraft base installed",
  ]);
  const folder = inGame(launcher, "versions/1.17.1");
  expect(readdirSync(folder)).toEqual(["1.17.1.jar", "1.17.1.json", "mods", "natives"]);
  expect(readdirSync(join(folder, "natives"))).toEqual(["liblwjgl.so"]);

  orderGame(folder, "log Goodbye", "exit 7");
  const command = ["-cp", "1.17.1.jar", "net.minecraft.client.main.Main", "--username", "Robin"];
  await expect(promisify(execFile)(result.javaPath, command, { cwd: folder, env: {} })).rejects.toMatchObject({
    code: 7,
    stdout: expect.stringMatching(/Setting user: Robin.*Goodbye/s),
  });
});

test("every listed release installs", async () => {
  const launcher = await startLauncher();
  const listed = (installed: boolean) => RELEASES.map((id) => ({ id, versionType: "release", installed }));
  expect(await launcher.call("minecraft_versions")).toEqual(listed(false));
  await Promise.all(RELEASES.map((version) => installVanilla(launcher, version)));
  expect(await launcher.call("minecraft_versions")).toEqual(listed(true));

  // Side by side, they still fetched each shared file and each runtime once.
  const files = launcher.sandbox.requests().filter(({ url }) => url.origin !== META);
  expect(new Set(files.map(({ url }) => url.href)).size).toBe(files.length);
  expect(readdirSync(join(launcher.home.appDataDir, "runtime"))).toEqual(["java17", "java21", "java25", "java8"]);
});

test("a second run repairs what is damaged, and needs no network when nothing is", async () => {
  const launcher = await startLauncher();
  await installVanilla(launcher, "1.7.2");
  const jar = inGame(launcher, "versions/1.7.2/1.7.2.jar");
  const good = readFileSync(jar);
  putFile(jar, Buffer.alloc(good.length));
  const stray = putFile(inGame(launcher, "versions/1.7.2/natives/stray.so"), "");
  const copy = putFile(inGame(launcher, "assets/virtual/legacy/pack.mcmeta"), "the player's");

  expect(await installVanilla(launcher, "1.7.2")).toMatchObject({ downloaded: 1 });
  expect(readFileSync(jar)).toEqual(good);
  expect(existsSync(stray)).toBe(false);
  expect(readFileSync(copy, "utf8")).toBe("the player's");
  expect(readFileSync(inGame(launcher, "assets/virtual/legacy/icons/icon_16x16.png"), "utf8")).toBe("icon");

  launcher.sandbox.script(`${META}/*`, { drop: true });
  expect(await installVanilla(launcher, "1.7.2")).toMatchObject({ installed: true, downloaded: 0 });
});

test("only a cached document that is still right stands in for the server", async () => {
  const launcher = await startLauncher();
  launcher.sandbox.script(MANIFEST_URL, { status: 503, times: 1 });
  expect(await launcher.failure("minecraft_versions")).toBe("Minecraft metadata server returned HTTP 503.");
  launcher.sandbox.script(MANIFEST_URL, { cutAfter: 10, times: 1 });
  expect(await launcher.failure("minecraft_versions")).toMatch(/^Could not read Minecraft metadata: /);
  await installVanilla(launcher, "1.20.1");

  launcher.sandbox.script(`${META}/*`, { body: "<html>Sign in to this network</html>" });
  expect(await launcher.call("minecraft_versions")).toHaveLength(RELEASES.length);
  putFile(inGame(launcher, "versions/1.20.1/1.20.1.json"), "{}");
  await expect(installVanilla(launcher, "1.20.1")).rejects.toThrow(
    "Minecraft metadata failed its SHA-1 integrity check.",
  );
  putFile(inGame(launcher, "versions/version_manifest_v2.json"), "{");
  expect(await launcher.failure("minecraft_versions")).toMatch(/^Could not parse cached Minecraft metadata: /);
});

test("a cancelled first install does not count, while a failed repair leaves the version installed", async () => {
  const launcher = await startLauncher();
  const release = launcher.sandbox.hold(`${RESOURCES}/*`);
  const failure = launcher.failure("install_vanilla", { version: "1.20.1" });
  await waitFor("the jar", () => existsSync(inGame(launcher, "versions/1.20.1/1.20.1.jar")));
  await launcher.call("cancel_downloads");
  expect(await failure).toBe("Installation cancelled.");
  expect(await isInstalled(launcher, "1.20.1")).toBe(false);

  release();
  await installVanilla(launcher, "1.20.1");
  rmSync(inGame(launcher, "assets/objects"), { recursive: true });
  launcher.sandbox.script(`${RESOURCES}/*`, { status: 500 });
  await expect(installVanilla(launcher, "1.20.1")).rejects.toThrow("Server returned HTTP 500.");
  expect(await isInstalled(launcher, "1.20.1")).toBe(true);
});

test.each([MANIFEST_URL, "https://api.adoptium.net/*"])("a cancel ends the wait for %s", async (address) => {
  const launcher = await startLauncher();
  launcher.sandbox.script(address, { hang: true });
  const failure = launcher.failure("install_vanilla", { version: "1.20.1" });
  await launcher.sandbox.waitForRequest(address);
  await launcher.call("cancel_downloads");
  expect(await failure).toBe("Installation cancelled.");
});

test("bad names and hostile documents are refused", async () => {
  const launcher = await startLauncher();
  const store = launcher.sandbox.state(mojang);
  const refusal = (version: string) => launcher.failure("install_vanilla", { version });
  expect(await refusal("../x")).toBe("Choose a valid Minecraft release.");
  expect(await refusal("26.2-snapshot-1")).toBe("Minecraft release 26.2-snapshot-1 is not in the official manifest.");

  const unsafe = "The Minecraft manifest contains an unsafe file path.";
  const badHash = { objects: { a: { hash: "../".repeat(13) + "x", size: 1 } } };
  const cases: [ReturnType<MojangStore["assetIndex"]>, string][] = [
    [store.assetIndex("../../escaped", {}), unsafe],
    [store.assetIndex("names", { "../../../escaped.json": "x" }, { map_to_resources: true }), unsafe],
    [store.assetIndex("hashes", {}, badHash), "Minecraft's asset index contains an invalid hash."],
  ];
  for (const [assetIndex, sentence] of cases) {
    store.version(Object.assign(versionMetadata(store, "1.20.1"), { assetIndex }));
    expect(await refusal("1.20.1")).toBe(sentence);
    expect(existsSync(inGame(launcher, "escaped.json"))).toBe(false);
  }

  store.versions.push({ ...store.versions.at(-1)!, id: "1.0" });
  expect(await refusal("1.0")).toBe("The downloaded Minecraft metadata did not match the selected release.");
  expect(launcher.sandbox.requests(`${DATA}/*`)).toHaveLength(1);
});
