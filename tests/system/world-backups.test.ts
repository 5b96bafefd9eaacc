import { execFileSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { mkdirSync, readdirSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { putFiles, worldFiles } from "../../sandbox/make/content";
import { startWithProfile } from "../support/mods";

const MIB = 1 << 20;

async function startWithWorld(folder: string) {
  const profile = await startWithProfile();
  const saves = join(profile.profileDir, "saves");
  putFiles(join(saves, folder), worldFiles("Willow Valley"));
  const run = (program: string, ...args: string[]) => execFileSync(program, args, { cwd: saves, encoding: "utf8" });
  return { ...profile, saves, run };
}

test("a backup satisfies unzip and restores byte for byte, each time under a new name", async () => {
  const { call, put, run, saves } = await startWithWorld("My__Wörld");
  // Compressed in several rounds: one that ends exactly with a round, and one that refers back across their borders.
  put("saves/My__Wörld/data/noise.dat", randomBytes(8 * MIB));
  put("saves/My__Wörld/data/pattern.dat", Buffer.alloc(17 * MIB + 1, randomBytes(20_011)));
  symlinkSync("/etc", join(saves, "My__Wörld/link"));

  const [backup] = await call<{ file: string; size: number }[]>("worlds_backup", { folder: "My__Wörld" });
  expect(backup).toMatchObject({ world: "My__Wörld", file: expect.stringMatching(/^My__Wörld__\d{13}\.zip$/) });
  expect(backup?.size).toBeLessThan(9 * MIB);
  const archive = `../backups/${backup?.file}`;
  expect(run("unzip", "-t", archive)).toContain("No errors detected");
  const listing = run("unzip", "-Z", archive);
  expect(listing.match(/^-rw-r--r-- .* def\w 80-Jan-01 00:00 My__W/gm)).toHaveLength(8);
  expect(listing).toContain("number of entries: 8");
  expect(run("unzip", "-Zv", archive)).not.toContain("64-bit");

  for (const restoredAs of ["My__Wörld (restored)", "My__Wörld (restored 2)"]) {
    expect(await call("worlds_restore", { file: backup?.file })).toMatchObject({ restoredAs });
    run("diff", "-r", "-x", "link", "-x", "session.lock", "My__Wörld", restoredAs);
  }
  expect(readdirSync(saves)).toHaveLength(3);
  expect(await call("worlds_list")).toMatchObject(Array(3).fill({ name: "Willow Valley" }));
  expect(await call("worlds_delete_backup", { file: backup?.file })).toEqual([]);
  expect(await call("worlds_backups")).toEqual([]);
});

test.each([
  ["in its folder", "zip -qr ../backups/W__1.zip W"],
  ["at the archive's root", "cd W && zip -qr ../../backups/W__1.zip ."],
])("a world that zip packed %s is restored", async (_, command) => {
  const { call, run, saves } = await startWithWorld("W");
  mkdirSync(join(saves, "../backups"));
  run("sh", "-c", command);
  await call("worlds_restore", { file: "W__1.zip" });
  run("diff", "-r", "W", "W (restored)");
  expect(readdirSync(saves)).toEqual(["W", "W (restored)"]);
});
