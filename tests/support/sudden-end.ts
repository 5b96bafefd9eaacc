/** Kills at chosen moments, and what a player's folders must look like afterwards. */
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { setTimeout as delay } from "node:timers/promises";
import { expect } from "vitest";
import { seededRandom } from "../../sandbox/make/digest";
import type { Launcher } from "./launcher";

/** The digest of a file's content, or nothing when there is no such file. */
export function digestOf(path: string): string | undefined {
  return existsSync(path) ? createHash("sha256").update(readFileSync(path)).digest("hex") : undefined;
}

/** The digest of every regular file under `folder`, by its path there; `keep` can leave some out. */
export function digests(folder: string, keep: (path: string) => boolean = () => true): Map<string, string> {
  const entries = readdirSync(folder, { recursive: true, withFileTypes: true });
  const files = entries
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath, entry.name)))
    .filter(keep)
    .toSorted();
  return new Map(files.map((path) => [path, digestOf(join(folder, path)) ?? ""]));
}

/** The paths under `folder` whose last part fits `pattern`: what an interrupted write may have left. */
export function leftovers(folder: string, pattern: RegExp): string[] {
  const entries = readdirSync(folder, { recursive: true, withFileTypes: true });
  return entries
    .filter(({ name }) => pattern.test(name))
    .map((entry) => relative(folder, join(entry.parentPath, entry.name)));
}

/** What a staged write is called, and a copy of the account store under its temporary name. */
const STAGED = /^\..*\.tmp$|^\.tmp|^accounts\.tauri-.*\.tmp$/;

/** Waits for the start that follows a kill to clear what the kill left staged in `folders` and all below them. */
export async function expectNothingStaged(folders: string[]): Promise<void> {
  const staged = () => folders.flatMap((folder) => leftovers(folder, STAGED).map((path) => join(folder, path)));
  await expect.poll(staged, { timeout: 10_000 }).toEqual([]);
}

/** What the kills of one action came to, for the report. */
export interface Tally {
  kills: number;
  /** Those that came while the action was still running. */
  cut: number;
}

/**
 * Kills the launcher at moments from a seeded stream, each somewhere within `windowMs` after `action` began, and starts
 * it again on the same folders. `check` runs after each restart and must repeat the action. An action that finished
 * before its kill narrows the window to most of the time it took, since a faster machine finishes sooner. Fails unless
 * most of the kills came while the action still ran.
 */
export async function killRounds(
  launcher: Launcher,
  { seed, rounds, windowMs }: { seed: string; rounds: number; windowMs: number },
  action: (round: number) => Promise<unknown>,
  check: (round: number) => Promise<unknown>,
): Promise<Tally> {
  const random = seededRandom(seed);
  const tally: Tally = { kills: 0, cut: 0 };
  let window = windowMs;
  for (let round = 0; round < rounds; round++) {
    const { tookMs } = await killDuring(launcher, action(round), random() * window);
    if (tookMs === undefined) tally.cut += 1;
    else window = Math.min(window, tookMs * 0.8);
    tally.kills += 1;
    await check(round);
  }
  console.info(`${seed}: ${tally.kills} kills, ${tally.cut} of them while it ran`);
  // Kills that come after the action has finished test nothing but a restart.
  expect(tally.cut, `${seed}: kills while the action ran`).toBeGreaterThan(tally.kills / 2);
  return tally;
}

/**
 * Kills the launcher `delayMs` after `action` began. Answers how long the action took if it settled before the kill.
 * An action that fails on its own fails the test.
 */
async function killDuring(launcher: Launcher, action: Promise<unknown>, delayMs: number): Promise<{ tookMs?: number }> {
  const began = performance.now();
  let killing = false;
  let tookMs: number | undefined;
  let failure: unknown;
  const watched = action.then(
    () => void (tookMs = performance.now() - began),
    (error: unknown) => {
      tookMs = performance.now() - began;
      if (!killing) failure = error;
    },
  );
  await delay(delayMs);
  if (failure) throw failure;
  killing = true;
  const settled = tookMs;
  await launcher.restart({ kill: true });
  await watched;
  return { tookMs: settled };
}
