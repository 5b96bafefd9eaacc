// How busy the machine is. Some figures hold only on a quiet machine: frame times, and what the script collector
// manages to free between visits. Those benches wait a while for a quiet moment, print the load they saw, and warn when
// it was too high for the figure to be trusted.
import { availableParallelism } from "node:os";
import { readFileSync } from "node:fs";

/** Above this share of the processors busy, the engine's own threads wait often enough to move the figures. */
const QUIET_SHARE = 0.5;
const SAMPLE_MS = 2000;
const PATIENCE_MS = 180_000;

/** The load over the last minute, in processors kept busy. */
function lastMinuteLoad(): number {
  return Number(readFileSync("/proc/loadavg", "utf8").split(" ")[0]);
}

const quietLimit = () => availableParallelism() * QUIET_SHARE;
const sleep = (ms: number) => new Promise((wake) => setTimeout(wake, ms));

/** Waits, for three minutes at most, until the machine is quiet, and says so. */
export async function waitForQuietMachine(): Promise<void> {
  const deadline = Date.now() + PATIENCE_MS;
  console.log(`This bench needs a quiet machine: a load of at most ${quietLimit().toFixed(1)}.`);
  while (lastMinuteLoad() > quietLimit() && Date.now() < deadline) await sleep(SAMPLE_MS);
}

/** Keeps the highest load seen from now until `stop`, which describes it. */
export function watchLoad(): { stop(): string } {
  let highest = lastMinuteLoad();
  const timer = setInterval(() => (highest = Math.max(highest, lastMinuteLoad())), SAMPLE_MS);
  return {
    stop() {
      clearInterval(timer);
      highest = Math.max(highest, lastMinuteLoad());
      const seen = `highest load ${highest.toFixed(1)} on ${availableParallelism()} processors`;
      return highest > quietLimit() ? `${seen}: too busy for this figure to be trusted` : seen;
    },
  };
}
