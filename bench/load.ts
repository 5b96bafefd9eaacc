// How busy the machine is. Some figures hold only on a quiet machine: frame times, and what the script collector
// manages to free between visits. Those benches print the load they saw, and warn when it was too high to trust.
import { availableParallelism } from "node:os";
import { readFileSync } from "node:fs";

/** The load over the last minute, per processor. */
export function loadPerProcessor(): number {
  const lastMinute = Number(readFileSync("/proc/loadavg", "utf8").split(" ")[0]);
  return lastMinute / availableParallelism();
}

/** Above this the engine's own threads wait for a processor often enough to move the figures. */
const QUIET_LOAD = 0.5;

/** Keeps the highest load seen between `watch` and `stop`, sampled every few seconds. */
export function watchLoad(): { stop(): string } {
  let highest = loadPerProcessor();
  const timer = setInterval(() => (highest = Math.max(highest, loadPerProcessor())), 2000);
  return {
    stop() {
      clearInterval(timer);
      highest = Math.max(highest, loadPerProcessor());
      const seen = `highest load ${(highest * availableParallelism()).toFixed(1)} on ${availableParallelism()} processors`;
      return highest > QUIET_LOAD ? `${seen}: too busy for this figure to be trusted, run it again when quiet` : seen;
    },
  };
}
