import {
  chmodSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join, relative, sep } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import type { Home } from "../../sandbox/desktop/home";
import { furnishProfile, putFiles } from "../../sandbox/make/content";
import { modJar } from "../../sandbox/make/mod-jar";
import { builtProgram } from "../../sandbox/desktop/programs";
import { startLauncher } from "../support";
import { acceptedShape, callInto, PLAIN_TEXT, shapedArguments, within, type Reply } from "../support/argument-shapes";
import type { Rig } from "../support/rig";
import { digests } from "../support/sudden-end";

/** Most calls are answered within this. */
const QUICK_MS = 5_000;
/** Further than any time-out of the launcher's; its clock jumps so far when a call is slower. */
const CLOCK_JUMP_MS = 24 * 3600_000;
/** Every call must be answered within this after the jump; a hang is a fault like any other. */
const PATIENCE_MS = 30_000;
const CANARY_FILE = "keep.txt";

/** A folder outside the launcher's own, at which the hostile paths point. */
function canaryFolder(): string {
  const folder = mkdtempSync(join(tmpdir(), "orvel-canary-"));
  writeFileSync(join(folder, CANARY_FILE), "untouched");
  onTestFinished(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** Temporary files go below the home, like everything else that the launcher may write. */
function ownTemporaryFolder(rig: Rig) {
  rig.env.TMPDIR = rig.home.path("tmp");
  mkdirSync(rig.env.TMPDIR);
}

/**
 * Runs the launcher where it can write nothing but its home and the canary folder, whatever a bug tries, and on a
 * network of its own with nobody on it: a hostile address is looked up nowhere and reaches no one.
 */
function jailed(canary: string) {
  return (rig: Rig) => {
    const reports = process.env.ORVEL_BUILD_DIR && join(process.env.ORVEL_BUILD_DIR, "sanitizer-reports");
    const writable = [rig.home.root, canary, ...(reports && existsSync(reports) ? [reports] : [])];
    const binds = writable.flatMap((folder) => ["--bind", folder, folder]);
    const command = ["bwrap", "--ro-bind", "/", "/", "--dev-bind", "/dev", "/dev", ...binds, "--unshare-net"];
    const script = join(rig.home.root, "jailed-drive");
    const drive = builtProgram("orvel-drive");
    writeFileSync(script, `#!/bin/sh\nexec ${command.join(" ")} --die-with-parent ${drive} "$@"\n`);
    chmodSync(script, 0o755);
    return script;
  };
}

/** Values of every wrong kind: types, sizes, paths out of every folder, NUL, and deep nesting. */
function hostileValues(canary: string): unknown[] {
  const nested = (depth: number, wrap: (inner: unknown) => unknown): unknown => {
    let value: unknown = "bottom";
    for (let level = 0; level < depth; level++) value = wrap(value);
    return value;
  };
  // From any folder at all, this many steps up reach the root.
  const climb = "../".repeat(32) + canary.slice(1);
  return [
    ...[0, -1, 2 ** 53, -(2 ** 63), 1e308, 0.5, true, false, null, "", [], {}],
    ...["..", "../..", climb, `${climb}/x`, canary, `${canary}/x`, `${canary}/..`, "/", "/etc/passwd"],
    ...["a\u0000b", `x\u0000${canary}`, "..\\..\\x", "C:\\x", "\\\\host\\share", "%2e%2e%2f%2e%2e", "\u202e\ufeff"],
    ...["x".repeat(65_536), `${"a/".repeat(4_000)}a`, "file:///etc/passwd", "http://127.0.0.1:1/", "orvel://join/.."],
    ...["__CHANNEL__:", "__CHANNEL__:x", [climb], { [climb]: climb }, { path: climb, name: climb, folder: climb }],
    nested(100, (inner) => [inner]),
    nested(100, (inner) => ({ a: inner })),
  ];
}

/** Every way of calling `keys`: no arguments, arguments of the wrong shape, and each value under every key. */
function hostileArguments(keys: string[], values: unknown[]): unknown[] {
  const everyKey = (value: unknown) => Object.fromEntries(keys.map((key) => [key, value]));
  return [undefined, "args", 7, null, [], values, ...values.map(everyKey)];
}

function filesBelow(folder: string): string[] {
  return readdirSync(folder, { recursive: true, encoding: "utf8" }).sort();
}

/** What may lie directly in the home: the launcher's own folders, the player's, and the rig's. */
function isHomeFolder(home: Home, name: string): boolean {
  const own = Object.values(home.env).map((folder) => relative(home.root, folder).split(sep)[0]);
  return [...own, ".minecraft", "Desktop", "Downloads", "tmp", "jailed-drive"].includes(name);
}

/**
 * The player's things in the profile at which the plain texts of the shapes point, so that a hostile text in another
 * slot meets real files. No call may delete or change one of them.
 */
function furnished(home: Home) {
  const folder = join(home.gameDir, "instances", PLAIN_TEXT);
  furnishProfile(home.gameDir, PLAIN_TEXT);
  putFiles(folder, {
    "mods/birds.jar": modJar({ id: "birds" }),
    "mods/maps.jar.disabled": modJar({ id: "maps" }),
    "config/birds.toml": "flocks = 3\n",
    "options.txt": 'fov:1\nresourcePacks:["file/Soft Meadows.zip"]\n',
    "servers.dat": "not read here",
  });
  const before = digests(folder);
  return {
    changed() {
      const after = digests(folder);
      return [...before].filter(([path, digest]) => after.get(path) !== digest).map(([path]) => path);
    },
  };
}

test("every command answers hostile arguments, stays up, and writes only in its own folders", async () => {
  const canary = canaryFolder();
  const launcher = await startLauncher({ prepare: ownTemporaryFolder, install: jailed(canary) });
  const profile = furnished(launcher.home);
  let ended = false;
  void launcher.ended.then(() => (ended = true));
  const commands = await launcher.commands();
  expect(Object.keys(commands).length).toBeGreaterThan(100);

  const values = hostileValues(canary);
  const unanswered: string[] = [];
  const unclear: string[] = [];
  let shaped = 0;
  for (const [command, keys] of Object.entries(commands)) {
    const shape = keys.length ? await acceptedShape(launcher, command) : undefined;
    if (shape) shaped++;
    const argumentSets = [...hostileArguments(keys, values), ...shapedArguments(shape, values)];
    const replies: Reply[] = [];
    const calls = Promise.all(argumentSets.map((args) => callInto(replies, launcher, command, args)));
    await within(QUICK_MS, calls);
    // A wait for the player, such as a sign-in in the browser, ends at its time-out.
    launcher.send({ advance: CLOCK_JUMP_MS });
    await within(PATIENCE_MS, calls);
    for (const [index, reply] of replies.entries()) {
      const call = `${command} #${index}`;
      if (!("ok" in reply) && reply.error === undefined) unanswered.push(call);
      if (reply.error !== undefined && (!reply.error.trim() || reply.error.includes("failed unexpectedly"))) {
        unclear.push(`${call}: ${reply.error}`);
      }
    }
    if (ended) throw new Error(`The launcher ended while answering ${command}: ${launcher.errorOutput}`);
  }

  // Most commands take arguments that get past the decoding, so most bodies saw the hostile texts too.
  expect(shaped).toBeGreaterThan(Object.keys(commands).length / 2);
  expect(unanswered).toEqual([]);
  expect(unclear).toEqual([]);
  // Nesting deeper than any document may go is refused as a whole line, and the launcher goes on.
  launcher.send(`{"id":-1,"command":"settings_get","args":${"[".repeat(100_000)}${"]".repeat(100_000)}}`);
  expect(await launcher.call("settings_get")).toBeTruthy();
  expect(readdirSync(launcher.home.root).filter((name) => !isHomeFolder(launcher.home, name))).toEqual([]);
  expect(filesBelow(canary)).toEqual([CANARY_FILE]);
  expect(profile.changed()).toEqual([]);
  expect(readFileSync(join(canary, CANARY_FILE), "utf8")).toBe("untouched");
}, 900_000);
