import { execFileSync, spawnSync } from "node:child_process";
import { chmodSync, copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import { furnishProfile, putFiles, worldFiles } from "../../sandbox/make/content";
import { makeSigningKey, publishLauncher } from "../../sandbox/maker/launcher-releases";
import { RELEASES } from "../../sandbox/public/mojang/releases";
import { modJar } from "../../sandbox/make/mod-jar";
import { putFile, startLauncher, waitFor, type Account, type Launcher } from "../support";
import { installVanilla, unsoundFiles } from "../support/install";
import { modpack, startWithProfile } from "../support/mods";
import { installedPath, installLauncher, stamped } from "../support/releases";
import { digestOf, digests, expectNothingStaged, killRounds, leftovers } from "../support/sudden-end";

// What a write in progress is called: a staged file, a part file, a staging folder.
const UNFINISHED =
  /^\..*\.tmp$|^\.tmp|\.download-part$|^\.restore-|^\.orvel-update-|^\.pack-import-|^natives-(staging|backup)-/;
const HOUR = 3_600_000;

/** The player's own files in the game folder, which no action may change. */
function playersFiles(launcher: Launcher) {
  furnishProfile(launcher.home.gameDir, "1.20.1");
  putFile(join(launcher.home.gameDir, "options.txt"), "fov:1\n");
  const before = digests(launcher.home.gameDir);
  return {
    // Only the player's files are read again: what a kill left staged may go meanwhile.
    expectKept() {
      const changed = [...before].filter(([path, digest]) => digestOf(join(launcher.home.gameDir, path)) !== digest);
      expect(changed).toEqual([]);
    },
  };
}

test("settings writes that were answered survive a kill, and the file always reads", async () => {
  const launcher = await startLauncher({ settings: { fromTheFuture: [1] } });
  let answered = -1;
  const writes = (round: number) =>
    Promise.all(
      Array.from({ length: 40 }, (_, step) =>
        launcher
          .call("settings_set", { patch: { round, step, notes: "n".repeat(4000 + step) } })
          .then(() => (answered = Math.max(answered, round * 100 + step))),
      ),
    );
  await killRounds(launcher, { seed: "settings", rounds: 10, windowMs: 25 }, writes, async (round) => {
    const stored = launcher.home.storedSettings() as { round?: number; step?: number; fromTheFuture?: unknown };
    expect(await launcher.call("settings_get")).toMatchObject({ fromTheFuture: [1] });
    expect(stored.round === undefined ? -1 : stored.round * 100 + (stored.step ?? 0)).toBeGreaterThanOrEqual(answered);
    await launcher.call("settings_set", { patch: { round, step: 99 } });
    answered = round * 100 + 99;
  });
  expect(leftovers(launcher.home.appDataDir, UNFINISHED)).toEqual([]);
});

test("account writes leave a store whose every account still opens", async () => {
  const launcher = await startLauncher();
  const password = "correct horse";
  const name = (round: number) => `Robin${round}`;
  const answered = new Set<string>();
  let step = "";
  const idOf = (accounts: Account[], round: number) => accounts.find((account) => account.name === name(round))?.id;
  const chain = async (round: number) => {
    step = "add";
    const added = await launcher.call<Account[]>("accounts_add_offline", { username: name(round) });
    const id = idOf(added, round) ?? "";
    answered.add(id);
    step = "password";
    await launcher.call("set_password", { id, password });
    const before = idOf(added, round - 1);
    step = "remove";
    // Until the removal is answered, the account may be there or not.
    if (before) answered.delete(before);
    if (before) await launcher.call("remove_local_account", { id: before });
    step = "";
  };
  await killRounds(launcher, { seed: "accounts", rounds: 20, windowMs: 15 }, chain, async (round) => {
    const accounts = await launcher.call<Account[]>("accounts_list");
    for (const id of answered) expect(accounts.map((account) => account.id)).toContain(id);
    for (const { id } of accounts) {
      expect(await launcher.call("recovery_code", { id })).toMatchObject({
        code: expect.stringMatching(/^[0-9a-f-]{71}$/),
      });
    }
    // Again: the key that claimed the name must have been kept, or else the password that replaced it must open it.
    const again = await launcher
      .call<Account[]>("accounts_add_offline", { username: name(round) })
      .catch((refusal: unknown) => {
        if (step !== "password") throw refusal;
        return launcher.call<Account[]>("add_with_password", { username: name(round), password });
      });
    const id = idOf(again, round) ?? "";
    answered.add(id);
    expect(await launcher.call("set_password", { id, password })).toBe(true);
  });
  await expectNothingStaged([launcher.home.sharedDataDir]);
});

test("an install that is killed does not count, and installing again completes it", async () => {
  const launcher = await startLauncher();
  const player = playersFiles(launcher);
  const versions = RELEASES.slice(-16);
  const install = (round: number) => installVanilla(launcher, versions[round]!);
  await killRounds(launcher, { seed: "install", rounds: versions.length, windowMs: 60 }, install, async (round) => {
    const version = versions[round]!;
    const listed = await launcher.call<{ id: string; installed: boolean }[]>("minecraft_versions");
    // A release that counts as installed has every file, whole.
    if (listed.find(({ id }) => id === version)?.installed) expect(unsoundFiles(launcher, version)).toEqual([]);
    // Whatever it claims, installing again checks every file and finishes the work. Staged files in folders that
    // installs share are cleared once they are old enough to have no writer left.
    launcher.send({ advance: HOUR });
    await installVanilla(launcher, version);
    expect(unsoundFiles(launcher, version)).toEqual([]);
    expect(await installVanilla(launcher, version)).toMatchObject({ installed: true, downloaded: 0 });
    expect(leftovers(launcher.home.gameDir, UNFINISHED)).toEqual([]);
    player.expectKept();
  });
});

test("a modpack import that is killed keeps the player's files, and imports again", async () => {
  const { launcher, call, profileDir, put } = await startWithProfile();
  put("config/mine.txt", "mine");
  put("mods/mine.jar", modJar({ id: "mine" }));
  const player = playersFiles(launcher);
  const overrides = Object.fromEntries(
    Array.from({ length: 200 }, (_, index) => [`overrides/config/${index}.txt`, `${index}`]),
  );
  const packFile = putFile(
    launcher.home.path("packs/pack.mrpack"),
    modpack(launcher.sandbox, ["catnap", "brass-works", "inkwell", "trellis"], {
      ...overrides,
      "overrides/config/mine.txt": "theirs",
    }),
  );
  const importPack = () => {
    launcher.answerDialog(packFile);
    return call("import_mrpack");
  };
  await killRounds(launcher, { seed: "modpack", rounds: 8, windowMs: 150 }, importPack, async () => {
    await call("mods_list");
    player.expectKept();
    expect(await importPack()).toMatchObject({ name: "Cosy" });
    expect(readFileSync(join(profileDir, "config/mine.txt"), "utf8")).toBe("mine");
  });
  expect(leftovers(profileDir, UNFINISHED)).toEqual([]);
});

test("a backup or a restore that is killed leaves whole archives and whole worlds", async () => {
  const { launcher, call, profileDir } = await startWithProfile();
  const saves = join(profileDir, "saves");
  putFiles(join(saves, "Big"), worldFiles("Big", 600));
  const player = playersFiles(launcher);
  const backups = () => call<{ file: string }[]>("worlds_backups");
  const expectWhole = async () => {
    for (const { file } of await backups()) execFileSync("unzip", ["-tqq", join(profileDir, "backups", file)]);
    const worlds = await call<{ folder: string }[]>("worlds_list");
    for (const { folder } of worlds.filter(({ folder }) => folder.startsWith("Big ("))) {
      execFileSync("diff", ["-r", "-x", "session.lock", "Big", folder], { cwd: saves });
    }
    player.expectKept();
  };

  const backup = () => call("worlds_backup", { folder: "Big" });
  await killRounds(launcher, { seed: "backup", rounds: 8, windowMs: 60 }, backup, async () => {
    await expectWhole();
    await backup();
  });
  const [{ file } = { file: "" }] = await backups();
  const restore = () => call("worlds_restore", { file });
  await killRounds(launcher, { seed: "restore", rounds: 8, windowMs: 40 }, restore, async () => {
    await expectWhole();
    await restore();
  });
  await expectWhole();
  expect(leftovers(profileDir, UNFINISHED)).toEqual([]);
});

test("a self-update that is killed leaves one whole launcher, which updates again", async () => {
  let key!: ReturnType<typeof makeSigningKey>;
  const launcher = await startLauncher({
    install({ sandbox, home }) {
      key = makeSigningKey(sandbox);
      return installLauncher(home, stamped("orvel-drive", "2.0.0", key));
    },
  });
  const executable = installedPath(launcher.home);
  const [older, newer] = ["2.0.0", "2.0.1"].map((version) => stamped("orvel-drive", version, key)) as [Buffer, Buffer];
  publishLauncher(launcher.sandbox, key, "2.0.1", newer);
  // Moved into place, as the launcher itself does: the running one keeps its file.
  const startOlder = async () => {
    const next = putFile(launcher.home.path("next"), older);
    chmodSync(next, 0o755);
    renameSync(next, executable);
    await launcher.restart({ kill: true });
  };
  const update = async () => {
    await waitFor("the update", async () => (await launcher.call<{ state: string }>("update_check")).state === "ready");
    return launcher.call("update_install");
  };
  await killRounds(launcher, { seed: "update", rounds: 6, windowMs: 150 }, update, async () => {
    const installed = readFileSync(executable);
    expect(installed.equals(older) || installed.equals(newer)).toBe(true);
    await startOlder();
    expect(await update()).toBe(true);
    expect(readFileSync(executable).equals(newer)).toBe(true);
    await startOlder();
  });
  expect(readdirSync(dirname(executable))).toEqual(["orvel"]);
});

test("a HUD save that is killed keeps the config whole, and nothing it staged outlives the next start", async () => {
  const { launcher, call, put } = await startWithProfile("1.20.4");
  furnishProfile(launcher.home.gameDir, "1.20.4");
  put("orvel/config.json", { hud: {}, notes: "n".repeat(1_500_000) });
  const save = (round: number) => call("layouts_apply", { data: { hud: { fps: { x: round } } } });
  await killRounds(launcher, { seed: "hud", rounds: 10, windowMs: 40 }, save, async (round) => {
    await expectNothingStaged([launcher.home.gameDir]);
    expect(await call("layouts_read")).toMatchObject({ settings: { notes: expect.any(String) } });
    await save(round);
  });
});

test("an export that is killed leaves nothing staged beside the pack past the next start", async () => {
  const { launcher, call, put, build } = await startWithProfile();
  putFile(join(launcher.home.gameDir, "versions/1.20.1/1.20.1-loader.json"), { id: "fabric-loader-0.16.9-1.20.1" });
  put("mods/catnap.jar", build("catnap").bytes());
  put("mods/own.jar", modJar({ id: "own", classes: 3000 }));
  const packFile = launcher.home.path("packs/pack.mrpack");
  mkdirSync(dirname(packFile));
  const exportPack = () => {
    launcher.answerDialog(packFile);
    return call("export_mrpack");
  };
  await killRounds(launcher, { seed: "export", rounds: 8, windowMs: 150 }, exportPack, async () => {
    await expectNothingStaged([dirname(packFile)]);
    expect(await exportPack()).toBe(packFile);
    execFileSync("unzip", ["-tqq", packFile]);
  });
});

test("a Modrinth install or update that is killed leaves one jar of the mod, and installing again mends it", async () => {
  const { launcher, call, profileDir, build, list, sources } = await startWithProfile();
  const mods = join(profileDir, "mods");
  const builds = [build("catnap", { older: true }), build("catnap")];
  const jars = () => readdirSync(mods).filter((name) => name.endsWith(".jar"));
  // An install of the older build, then an update to the newer one, and again.
  const install = (round: number) => {
    list("catnap", builds[round % 2]!.version());
    return call("mods_install", { project: "catnap" });
  };
  await killRounds(launcher, { seed: "modrinth", rounds: 12, windowMs: 60 }, install, async (round) => {
    expect(jars().length).toBeLessThanOrEqual(1);
    await expectNothingStaged([mods]);
    await install(round);
    const { filename, id } = builds[round % 2]!;
    expect(jars()).toEqual([filename]);
    expect(sources()).toEqual({ [filename]: expect.objectContaining({ version: id }) });
  });
});

test("guest adds that are killed leave no copy of the store, and removing the guests leaves no secret", async () => {
  const launcher = await startLauncher();
  const shared = launcher.home.sharedDataDir;
  const add = (round: number) => launcher.call<Account[]>("accounts_add_offline", { username: `Guest${round}` });
  await killRounds(launcher, { seed: "guests", rounds: 12, windowMs: 20 }, add, async (round) => {
    await expectNothingStaged([shared, launcher.home.appDataDir]);
    await add(round);
  });
  // A copy that an earlier launcher left, with the secrets of every guest, and that it ended before clearing.
  const ended = spawnSync("true").pid;
  const copy = join(shared, `accounts.tauri-${ended}-${Date.now()}000000.tmp`);
  copyFileSync(join(shared, "accounts.json"), copy);
  const accounts = await launcher.call<Account[]>("accounts_list");
  for (const { id } of accounts) await launcher.call("remove_local_account", { id });

  expect(existsSync(copy)).toBe(false);
  for (const [path] of digests(shared)) {
    const text = readFileSync(join(shared, path), "utf8");
    expect(accounts.filter(({ id }) => text.includes(id)).map(({ name }) => `${name} in ${path}`)).toEqual([]);
  }
});
