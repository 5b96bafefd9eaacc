import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, rmSync, statfsSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import { furnishProfile } from "../../sandbox/make/content";
import { makeSigningKey, publishLauncher, type SigningKey } from "../../sandbox/maker/launcher-releases";
import { putFile, startLauncher, waitFor, type Account, type Launcher } from "../support";
import { modpack } from "../support/mods";
import { installedPath, installLauncher, stamped } from "../support/releases";
import type { Rig } from "../support/rig";
import { digests } from "../support/sudden-end";

const SIZE = "24m";

/** Whether this machine lets a test mount a file system of its own (as root in CI). */
function canMount(): boolean {
  const probe = join("/tmp", `orvel-mount-probe-${process.pid}`);
  mkdirSync(probe, { recursive: true });
  try {
    execFileSync("mount", ["-t", "tmpfs", "-o", "size=1m", "tmpfs", probe], { stdio: "ignore" });
    execFileSync("umount", [probe]);
    return true;
  } catch {
    return false;
  } finally {
    rmSync(probe, { recursive: true, force: true });
  }
}

const mountable = canMount();
if (!mountable) console.warn("Skipping the full-disk tests: this user cannot mount a small file system.");

/** Puts a small file system of its own at `folder` for as long as the rig lasts. */
function mountSmall(rig: Rig, folder: string, size = SIZE): void {
  mkdirSync(folder, { recursive: true });
  execFileSync("mount", ["-t", "tmpfs", "-o", `size=${size},mode=700`, "tmpfs", folder]);
  rig.onClose(() => execFileSync("umount", ["-l", folder]));
}

/** A launcher whose data folders lie on small file systems of their own, with the player's files in them. */
async function startOnSmallDisk(): Promise<Launcher> {
  return startLauncher({
    prepare(rig) {
      const { home, sandbox } = rig;
      [home.env.APPDATA, home.env.XDG_DATA_HOME].forEach((folder) => mountSmall(rig, folder));
      home.seedSettings({ apiBase: sandbox.apiBase, fromTheFuture: [1] });
      furnishProfile(home.gameDir, "1.20.1");
      putFile(join(home.gameDir, "options.txt"), "fov:1\n");
    },
  });
}

/** Takes every free byte of the folder's file system; answers how to give them back. */
function fill(folder: string): () => void {
  const filler = join(folder, "filler");
  const { bavail, bsize } = statfsSync(folder);
  writeFileSync(filler, Buffer.alloc(bavail * bsize));
  return () => rmSync(filler);
}

test.skipIf(!mountable)(
  "on a full disk every write fails clearly, loses nothing, and succeeds once there is room",
  async () => {
    const launcher = await startOnSmallDisk();
    const { home, sandbox } = launcher;
    const profile = (command: string, args: object = {}) => ({ command, args: { version: "1.20.1", ...args } });
    const [backup] = await launcher.call<{ file: string }[]>("worlds_backup", {
      version: "1.20.1",
      folder: "Redstone Lab",
    });
    const packFile = putFile(
      home.path("pack.mrpack"),
      modpack(sandbox, ["catnap"], { "overrides/config/big.txt": Buffer.alloc(1 << 20, "x") }),
    );
    const actions = [
      { command: "settings_set", args: { patch: { notes: "n".repeat(1 << 20) } } },
      { command: "accounts_add_offline", args: { username: "Sam" } },
      { command: "install_vanilla", args: { version: "1.20.1" } },
      { ...profile("import_mrpack"), dialog: packFile },
      profile("worlds_backup", { folder: "Willow Valley" }),
      profile("worlds_restore", { file: backup?.file }),
    ];
    type Action = { command: string; args: object; dialog?: string };
    const run = ({ command, args, dialog }: Action, as: "failure" | "call") => {
      if (dialog) launcher.answerDialog(dialog);
      return launcher[as](command, args);
    };

    // The stand-in keyring keeps its key in the data folder; a real one keeps it elsewhere.
    const robin = await launcher.signInAsGuest();
    const before = digests(home.gameDir);
    const settings = await launcher.call("settings_get");
    const giveBack = [home.env.APPDATA, home.env.XDG_DATA_HOME].map(fill);
    for (const action of actions) {
      expect(await run(action, "failure"), action.command).toMatch(/^[A-Z].*: No space left on device$/);
    }
    expect(await launcher.call("settings_get")).toEqual(settings);
    expect(await launcher.call<Account[]>("accounts_list")).toEqual([robin]);
    expect(await launcher.call("worlds_list", { version: "1.20.1" })).toHaveLength(3);
    const after = digests(home.gameDir, (path) => path !== "filler");
    expect([...before].filter(([path, digest]) => after.get(path) !== digest)).toEqual([]);

    giveBack.forEach((free) => free());
    await launcher.restart();
    for (const action of actions) await run(action, "call");
  },
);

test.skipIf(!mountable)(
  "a self-update on a full disk fails clearly, keeps the launcher, and installs once there is room",
  async () => {
    let key!: SigningKey;
    const launcher = await startLauncher({
      install(rig) {
        key = makeSigningKey(rig.sandbox);
        const program = stamped("orvel-drive", "2.0.0", key);
        // Room for the launcher and its next release, however large a sanitizer's build makes them.
        mountSmall(rig, dirname(installedPath(rig.home)), `${Math.ceil((3 * program.length) / 2 ** 20)}m`);
        return installLauncher(rig.home, program);
      },
    });
    const executable = installedPath(launcher.home);
    const installed = readFileSync(executable);
    publishLauncher(launcher.sandbox, key, "2.0.1", stamped("orvel-drive", "2.0.1", key));
    await waitFor("the update", async () => (await launcher.call<{ state: string }>("update_check")).state === "ready");

    const giveBack = fill(dirname(executable));
    expect(await launcher.failure("update_install")).toMatch(
      /^Orvel cannot update itself in .*: No space left on device$/,
    );
    expect(readFileSync(executable).equals(installed)).toBe(true);
    expect(readdirSync(dirname(executable))).toEqual(["filler", "orvel"]);
    giveBack();
    expect(await launcher.call("update_install")).toBe(true);
    expect(readFileSync(executable).equals(installed)).toBe(false);
  },
);
