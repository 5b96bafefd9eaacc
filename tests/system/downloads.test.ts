import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { redirect, type Script } from "../../sandbox";
import { mojang } from "../../sandbox/public/mojang";
import { versionMetadata } from "../../sandbox/public/mojang/metadata";
import { DATA, RESOURCES } from "../../sandbox/public/mojang/store";
import { putFile, startLauncher, waitFor, type Launcher } from "../support";
import { installVanilla, progressOf } from "../support/install";

const VERSION = "1.20.1";
const STAGE = "Downloading Minecraft files";
const CLIENT = `${DATA}/*`;
const ASSETS = `${RESOURCES}/*`;

const jarOf = (launcher: Launcher) => join(launcher.home.gameDir, `versions/${VERSION}/${VERSION}.jar`);
const partFiles = (launcher: Launcher) =>
  readdirSync(launcher.home.gameDir, { recursive: true }).filter((name) => String(name).endsWith(".download-part"));
const clientSize = (launcher: Launcher) =>
  versionMetadata(launcher.sandbox.state(mojang), VERSION).downloads.client.size;

async function* stalledBody() {
  yield "x";
  await new Promise(() => {});
}

async function* shortBody() {
  yield "x";
}

test("twelve files are in flight at a time, and progress counts them one by one", async () => {
  const launcher = await startLauncher();
  const release = launcher.sandbox.hold(ASSETS);
  const install = installVanilla(launcher, VERSION);
  await launcher.sandbox.waitForRequest(ASSETS, 12);
  await launcher.call("settings_get");
  expect(launcher.sandbox.requests(ASSETS)).toHaveLength(12);
  release();

  const { downloaded } = await install;
  const progress = progressOf(launcher, STAGE);
  expect(progress.map(({ completed }) => completed)).toEqual([...Array(downloaded + 1).keys()]);
  expect(progress[0]).toEqual({ stage: STAGE, completed: 0, total: downloaded, downloadedBytes: 0 });
  expect(progress.at(-1)?.downloadedBytes).toBeGreaterThan(clientSize(launcher));
});

test("a file gets four attempts, and the last failure is reported", async () => {
  const launcher = await startLauncher();
  putFile(jarOf(launcher), "the former file");
  const cases: [Script, string][] = [
    [{ status: 404 }, "Server returned HTTP 404."],
    [
      { handle: () => redirect("http://example.org/client.jar") },
      "Network request failed: the server redirected a secure request to plain HTTP",
    ],
    [{ body: "short" }, "Server returned a file with an unexpected size."],
    [{ handle: shortBody }, "Downloaded file size did not match the manifest."],
    [{ body: Buffer.alloc(clientSize(launcher)) }, "Downloaded file failed its SHA-1 integrity check."],
    [{ cutAfter: 100 }, "Download stream failed: "],
  ];
  for (const [script, cause] of cases) {
    const before = launcher.sandbox.requests(CLIENT).length;
    const end = launcher.sandbox.script(CLIENT, script);
    await expect(installVanilla(launcher, VERSION)).rejects.toThrow(`Couldn't download ${VERSION}.jar: ${cause}`);
    end();
    expect(launcher.sandbox.requests(CLIENT)).toHaveLength(before + 4);
    expect(readFileSync(jarOf(launcher), "utf8")).toBe("the former file");
  }

  putFile(jarOf(launcher).replace(/jar$/, "download-part"), "left over");
  launcher.sandbox.script(CLIENT, { status: 500, times: 3 });
  expect(await installVanilla(launcher, VERSION)).toMatchObject({ installed: true });
  expect(partFiles(launcher)).toEqual([]);
});

test.each([
  ["a sibling's failure", `Couldn't download ${VERSION}.jar: Server returned HTTP 404.`],
  ["a cancel", "Installation cancelled."],
])("%s abandons stalled transfers and leaves no part file", async (cause, sentence) => {
  const launcher = await startLauncher();
  launcher.sandbox.script(ASSETS, { handle: stalledBody });
  const releaseClient = launcher.sandbox.hold(CLIENT);
  const store = launcher.sandbox.state(mojang);
  store.files.delete(versionMetadata(store, VERSION).downloads.client.url);
  const failure = launcher.failure("install_vanilla", { version: VERSION });
  await launcher.sandbox.waitForRequest(ASSETS, 11);
  await waitFor("eleven part files", () => partFiles(launcher).length === 11);

  if (cause === "a cancel") await launcher.call("cancel_downloads");
  else releaseClient();
  expect(await failure).toBe(sentence);
  expect(partFiles(launcher)).toEqual([]);
  expect(launcher.sandbox.requests(ASSETS)).toHaveLength(11);
});

test("a cancel does not reach an install that starts after it", async () => {
  const launcher = await startLauncher();
  await launcher.call("cancel_downloads");
  expect(await installVanilla(launcher, VERSION)).toMatchObject({ installed: true });
});
