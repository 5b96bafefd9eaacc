/** Kills at chosen moments, and what a player's folders must look like afterwards. */
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { setTimeout as delay } from "node:timers/promises";
import { expect } from "vitest";
import { seededRandom } from "../../sandbox/make/digest";
import type { Launcher } from "./launcher";

/** The digest of every regular file under `folder`, by its path there; `keep` can leave some out. */
export function digests(folder: string, keep: (path: string) => boolean = () => true): Map<string, string> {
  const entries = readdirSync(folder, { recursive: true, withFileTypes: true });
  const files = entries
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath, entry.name)))
    .filter(keep)
    .toSorted();
  return new Map(
    files.map((path) => [
      path,
      createHash("sha256")
        .update(readFileSync(join(folder, path)))
        .digest("hex"),
    ]),
  );
}

/** The paths under `folder` whose last part fits `pattern`: what an interrupted write may have left. */
export function leftovers(folder: string, pattern: RegExp): string[] {
  const entries = readdirSync(folder, { recursive: true, withFileTypes: true });
  return entries
    .filter(({ name }) => pattern.test(name))
    .map((entry) => relative(folder, join(entry.parentPath, entry.name)));
}

/** What the kills of one action came to, for the report. */
export interface Tally {
  kills: number;
  /** Those that came while the action was still running. */
  cut: number;
}

/**
 * Kills the launcher at moments from a seeded stream, each somewhere within `windowMs` after `action` began, and starts
 * it again on the same folders. `check` runs after each restart and must repeat the action. Fails unless most of the
 * kills came while the action still ran.
 */
export async function killRounds(
  launcher: Launcher,
  { seed, rounds, windowMs }: { seed: string; rounds: number; windowMs: number },
  action: (round: number) => Promise<unknown>,
  check: (round: number) => Promise<unknown>,
): Promise<Tally> {
  const random = seededRandom(seed);
  const tally: Tally = { kills: 0, cut: 0 };
  for (let round = 0; round < rounds; round++) {
    if (await killDuring(launcher, action(round), random() * windowMs)) tally.cut += 1;
    tally.kills += 1;
    await check(round);
  }
  console.info(`${seed}: ${tally.kills} kills, ${tally.cut} of them while it ran`);
  // Kills that come after the action has finished test nothing but a restart.
  expect(tally.cut, `${seed}: kills while the action ran`).toBeGreaterThan(tally.kills / 2);
  return tally;
}

/** Answers whether the kill came before the action had settled. An action that fails on its own fails the test. */
async function killDuring(launcher: Launcher, action: Promise<unknown>, delayMs: number): Promise<boolean> {
  let killing = false;
  let settled = false;
  let failure: unknown;
  const watched = action.then(
    () => void (settled = true),
    (error: unknown) => {
      settled = true;
      if (!killing) failure = error;
    },
  );
  await delay(delayMs);
  if (failure) throw failure;
  killing = true;
  const cut = !settled;
  await launcher.restart({ kill: true });
  await watched;
  return cut;
}
