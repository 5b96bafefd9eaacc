import { chmodSync, existsSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import type { Script } from "../../sandbox";
import { makeSigningKey, publishLauncher, RELEASES_URL, type SigningKey } from "../../sandbox/maker/launcher-releases";
import { FEED_FILE, HISTORY_FILE } from "../../packaging/release-files";
import { putFile, startLauncher, waitFor } from "../support";
import { installGame, launchGame } from "../support/game";
import type { Rig } from "../support/rig";
import { installedPath, installLauncher, stamped } from "../support/releases";

type State = { state: string; percent?: number };

const STATE_EVENT = "orvel-updater-state";
const FEED = `${RELEASES_URL}/${FEED_FILE}`;
const HISTORY = `${RELEASES_URL}/${HISTORY_FILE}`;

/** Large enough to arrive in many pieces. */
const program = (line: string) => Buffer.from(`#!/bin/sh\n${line}\nexit\n${"#".repeat(500_000)}`);

/** An installed launcher 2.0.0 whose start-up pass is over. */
async function startInstalled() {
  let key!: SigningKey;
  const launcher = await startLauncher({
    install({ sandbox, home }) {
      key = makeSigningKey(sandbox);
      return installLauncher(home, stamped("orvel-drive", "2.0.0", key));
    },
  });
  const { sandbox } = launcher;
  await launcher.waitForEvent<State>(STATE_EVENT, ({ state }) => state === "idle");
  await waitFor("the updater to rest", async () => (await launcher.call<State>("update_skip")).state === "idle");
  const executable = installedPath(launcher.home);
  const original = statSync(executable);
  return {
    launcher,
    sandbox,
    executable,
    publish: (version: string, { line = `echo ${version}`, signer = key, beta = false } = {}) =>
      publishLauncher(sandbox, signer, version, program(line), { beta }),
    packagesOnDisk: () => readdirSync(launcher.home.appDataDir).filter((name) => name.startsWith(".update")),
    paused: async () => (await launcher.call<{ updatesPaused: boolean }>("settings_get")).updatesPaused,
    expectUntouched() {
      expect(statSync(executable)).toMatchObject({ ino: original.ino, mtimeMs: original.mtimeMs });
      expect(readdirSync(dirname(executable))).toEqual(["orvel"]);
      expect(launcher.desktop("quit")).toEqual([]);
    },
  };
}

test("a build without a key installs nothing", async () => {
  const launcher = await startLauncher();
  const message = "This build has no configured update verification key.";
  expect(await launcher.call("app_info")).toMatchObject({ updatedBySystem: false });
  expect(await launcher.call("update_state")).toEqual({ state: "idle" });
  expect(await launcher.call("update_check")).toEqual({ state: "error", message });
  expect(await launcher.failure("update_rollback", { version: "0.80.30" })).toBe(message);
  expect(await launcher.failure("update_install")).toBe("No verified update is ready.");
});

test("a beta is offered only to a player who gets beta updates, and a stable release to everyone", async () => {
  const { launcher, publish } = await startInstalled();
  publish("2.1.0-beta.1", { beta: true });
  expect(await launcher.call("update_check")).toEqual({ state: "idle" });
  expect(JSON.stringify(await launcher.call("update_history"))).not.toContain("beta");

  await launcher.call("settings_set", { patch: { betaUpdates: true } });
  expect(await launcher.call("update_check")).toEqual({ state: "ready", version: "2.1.0-beta.1", startup: false });
});

test("a stable release reaches the beta feed too", async () => {
  const { launcher, publish } = await startInstalled();
  await launcher.call("settings_set", { patch: { betaUpdates: true } });
  publish("2.0.1");
  expect(await launcher.call("update_check")).toEqual({ state: "ready", version: "2.0.1", startup: false });
});

test("a newer release is downloaded once, and installed when no game runs", async () => {
  const { launcher, sandbox, executable, publish, expectUntouched } = await startInstalled();
  publish("2.0.0");
  expect(await launcher.call("update_check")).toEqual({ state: "idle" });

  const { url } = publish("2.0.1");
  const release = sandbox.hold(url);
  const check = launcher.call("update_check");
  await sandbox.waitForRequest(url);
  // A page that opens meanwhile sees the download.
  expect(await launcher.call("update_state")).toMatchObject({ state: "downloading", version: "2.0.1" });
  expect(await launcher.call("update_check")).toEqual({ state: "checking" });
  release();
  const ready = { state: "ready", version: "2.0.1", startup: false };
  expect([await check, await launcher.call("update_check")]).toEqual([ready, ready]);
  expect(sandbox.requests(url)).toHaveLength(1);
  const percents = launcher.events<State>(STATE_EVENT).flatMap(({ percent }) => percent ?? []);
  expect([percents[0], percents.at(-1)]).toEqual([0, 99]);

  const request = { version: "1.21.1", loader: "vanilla" };
  await launcher.signInAsGuest();
  await installGame(launcher, request);
  const game = await launchGame(launcher, request);
  const refusal = "Close Minecraft before changing profile files.";
  expect(await launcher.failure("update_install")).toBe(refusal);
  expect(await launcher.failure("update_rollback", { version: "2.0.0" })).toBe(refusal);
  expectUntouched();

  await game.order("quit");
  await game.exited();
  expect(await waitFor("the install", () => launcher.call("update_install"))).toBe(true);
  expect(readFileSync(executable).equals(program("echo 2.0.1"))).toBe(true);
  expect(launcher.desktop("quit")).toHaveLength(1);
});

test("a package that is not the publisher's is never kept", async () => {
  const { launcher, sandbox, publish, packagesOnDisk, expectUntouched } = await startInstalled();
  const { url } = publish("2.0.1");
  const cases: [string, Script, string][] = [
    [url, { body: program("echo 2.0.0") }, "The update does not match its signature."],
    [url, { status: 404 }, "Download request failed with status: 404 Not Found"],
    [url, { cutAfter: 1000 }, "Could not download the update: "],
    [FEED, { body: { version: "2.0.1", platforms: {} } }, "Orvel 2.0.1 has no package for linux-"],
    [FEED, { body: "<html>" }, "The update feed is not valid: "],
  ];
  for (const [address, script, message] of cases) {
    sandbox.script(address, { ...script, times: 1 });
    expect(await launcher.call("update_check")).toEqual({ state: "error", message: expect.stringContaining(message) });
  }
  publish("2.0.2", { signer: makeSigningKey(sandbox) });
  const foreign = "The update was signed with an unknown key.";
  expect(await launcher.call("update_check")).toEqual({ state: "error", message: foreign });
  expect(await launcher.failure("update_rollback", { version: "2.0.2" })).toBe(foreign);
  expect(await launcher.failure("update_install")).toBe("No verified update is ready.");
  expect(packagesOnDisk()).toEqual([]);
  expectUntouched();
});

test("a package whose server stops sending fails once its stall time has passed since the last bytes", async () => {
  const { launcher, sandbox, publish, packagesOnDisk } = await startInstalled();
  const { url } = publish("2.0.1");
  sandbox.script(url, { stallAfter: 4096 });
  const before = launcher.events(STATE_EVENT).length;
  const check = launcher.call("update_check");
  const downloading = () =>
    launcher
      .events<State>(STATE_EVENT)
      .slice(before)
      .filter(({ state }) => state === "downloading");
  // The state's first percent, and then the one of the first bytes.
  await waitFor("the first bytes", () => downloading().length === 2);

  // The measure runs from the last bytes, not in spans from the start, which once let a stall last nearly twice as long.
  launcher.send({ advance: 61_000 });
  const failed = () =>
    launcher.events<State & { message?: string }>(STATE_EVENT).find(({ state }) => state === "error");
  expect(await waitFor("the download to fail", failed, 5000)).toEqual({
    state: "error",
    message: "Could not download the update: the request timed out",
  });
  expect(await check).toMatchObject({ state: "error" });
  expect(packagesOnDisk()).toEqual([]);
});

test("a package that does not start here is dropped, and a later honest release installs", async () => {
  const { launcher, executable, publish, expectUntouched } = await startInstalled();
  publish("2.0.1", { line: "echo 2.0.0" });
  expect(await launcher.call("update_check")).toEqual({ state: "ready", version: "2.0.1", startup: false });
  const refusal = "The update's package does not hold Orvel 2.0.1.";
  expect(await launcher.failure("update_install")).toBe(refusal);
  expect(await launcher.call("update_state")).toEqual({ state: "error", message: refusal });
  expectUntouched();

  publish("2.0.2");
  expect(await launcher.call("update_check")).toEqual({ state: "ready", version: "2.0.2", startup: false });
  expect(await launcher.call("update_install")).toBe(true);
  expect(readFileSync(executable).equals(program("echo 2.0.2"))).toBe(true);
});

test("a rollback pauses the updates until the player resumes them", async () => {
  const { launcher, sandbox, executable, publish, paused } = await startInstalled();
  publish("1.9.0");
  publish("2.0.1");
  expect(await launcher.call("update_rollback", { version: "1.9.0" })).toBe(true);
  expect(readFileSync(executable).equals(program("echo 1.9.0"))).toBe(true);
  const percents = launcher.events<number>("orvel-updater-rollback");
  expect(percents).toEqual([...new Set(percents)].toSorted((a, b) => a - b));
  expect([percents.at(-1), await paused()]).toEqual([99, true]);

  const asked = sandbox.requests(FEED).length;
  expect(await launcher.call("update_check")).toEqual({ state: "idle" });
  expect(sandbox.requests(FEED)).toHaveLength(asked);
  expect(await launcher.call("update_resume")).toMatchObject({ state: "ready", version: "2.0.1" });
  expect(await paused()).toBe(false);
});

test("a rollback that fails changes neither the installation nor the pause", async () => {
  const { launcher, sandbox, executable, publish, paused, expectUntouched } = await startInstalled();
  const good = publish("1.0.0");
  const history = [
    good,
    publish("1.1.0", { line: "exit 127" }),
    publish("1.2.0", { line: "echo 0.1.0" }),
    { version: "1.3.0", manifest: good.manifest },
    { version: "1.4.0", manifest: good.manifest.replace("https", "http") },
    { version: "1.5.0", manifest: good.manifest.replace("//", "//user@") },
  ];
  sandbox.script(HISTORY, { body: history });
  const refusals = {
    "v1.0.0": "That signed Tauri release is unavailable.",
    "1.1.0": "Orvel 1.1.0 does not start on this system.",
    "1.2.0": "The update's package does not hold Orvel 1.2.0.",
    "1.3.0": "The signed update manifest did not match the requested version.",
    "1.4.0": "Use an HTTPS Tauri update feed.",
    "1.5.0": "Use an HTTPS Tauri update feed.",
  };
  for (const [version, sentence] of Object.entries(refusals)) {
    expect([await launcher.failure("update_rollback", { version }), await paused()]).toEqual([sentence, false]);
  }
  expectUntouched();

  // Permissions would not stop a test that runs as root.
  rmSync(dirname(executable), { recursive: true });
  await launcher.call("settings_set", { patch: { updatesPaused: true } });
  const unwritable = await launcher.failure("update_rollback", { version: "1.0.0" });
  expect([unwritable.split(":")[0], await paused()]).toEqual([
    `Orvel cannot update itself in ${dirname(executable)}`,
    true,
  ]);
});

const UPDATED_BY_SYSTEM =
  "Orvel doesn't update itself where it is installed: your system's package manager brings new versions.";

/** Launcher 2.0.0 put where something other than itself replaces it; each answers the program to run. */
const OWNED_ELSEWHERE = [
  {
    where: "in a folder on a read-only file system",
    menuCopy: true,
    install({ home }: Rig, executable: Buffer) {
      const program = installLauncher(home, executable);
      const folder = dirname(program);
      const mounted = `exec bwrap --dev-bind / / --ro-bind '${folder}' '${folder}' --die-with-parent '${program}' "$@"`;
      const wrapper = putFile(home.path("read-only"), `#!/bin/sh\n${mounted}\n`);
      chmodSync(wrapper, 0o755);
      return { program, wrapper };
    },
  },
  {
    where: "from a package, with its entry under the system's prefix",
    menuCopy: false,
    install({ home, env }: Rig, executable: Buffer) {
      const usr = home.path("stage/usr");
      putFile(`${usr}/share/applications/gg.orvel.launcher.desktop`, "[Desktop Entry]\nName=Orvel Client\n");
      env.XDG_DATA_DIRS = `${usr}/share:/usr/share`;
      const program = putFile(`${usr}/bin/orvel`, executable);
      chmodSync(program, 0o755);
      return { program, wrapper: program };
    },
  },
];

test.each(OWNED_ELSEWHERE)("a launcher installed $where never offers or tries an update", async (place) => {
  let program = "";
  const launcher = await startLauncher({
    install(rig) {
      const key = makeSigningKey(rig.sandbox);
      publishLauncher(rig.sandbox, key, "2.0.1", Buffer.from("#!/bin/sh\necho 2.0.1\n"));
      const installed = place.install(rig, stamped("orvel-drive", "2.0.0", key));
      program = installed.program;
      return installed.wrapper;
    },
  });
  const original = statSync(program);
  expect(await launcher.call("app_info")).toMatchObject({ updatedBySystem: true });
  expect(await launcher.call("update_check")).toEqual({ state: "error", message: UPDATED_BY_SYSTEM });
  expect(await launcher.failure("update_rollback", { version: "2.0.1" })).toBe(UPDATED_BY_SYSTEM);
  expect(await launcher.failure("update_install")).toBe("No verified update is ready.");
  expect(launcher.sandbox.requests(FEED)).toEqual([]);
  expect(launcher.desktop("quit")).toEqual([]);
  await launcher.quit();
  expect(statSync(program)).toMatchObject({ ino: original.ino, mtimeMs: original.mtimeMs });
  // The jump list has no place of its own where the system keeps the launcher's entry.
  const menuCopy = join(launcher.home.env.XDG_DATA_HOME, "applications/gg.orvel.launcher.desktop");
  expect(existsSync(menuCopy)).toBe(place.menuCopy);
});

test("the history reaches the pages without its feed addresses, or not at all", async () => {
  const launcher = await startLauncher();
  launcher.sandbox.script(HISTORY, { body: [{ version: "1.0.0", manifest: "m", notes: 1 }], times: 1 });
  expect(await launcher.call("update_history")).toEqual([
    { version: "1.0.0", file: "", url: "", size: 0, sha256: "", publishedAt: "" },
  ]);
  const broken: Script[] = [
    { body: [{ version: "1.0.0" }] },
    { status: 500, body: [] },
    { status: 302, headers: { location: HISTORY } },
  ];
  for (const script of broken) {
    launcher.sandbox.script(HISTORY, { ...script, times: 1 });
    expect(await launcher.failure("update_history")).toMatch(/^Could not load the release history: /);
  }
});
