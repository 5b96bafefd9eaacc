import type { TaskProgress } from "@/bridge";
import { SECOND } from "@/lib";

/** Null while the amount of work is unknown. */
export function percentOf({ done = 0, total }: TaskProgress): number | null {
  return total ? Math.min(100, Math.round((100 * done) / total)) : null;
}

/** Fed with a download's byte count; answers bytes per second whenever more than `intervalMs` have passed. */
export function createRateMeter(intervalMs: number): (bytes: number) => number | undefined {
  let sample: { bytes: number; at: number } | undefined;
  return (bytes) => {
    const at = Date.now();
    sample ??= { bytes, at };
    if (at - sample.at <= intervalMs) return undefined;
    // Each stage counts its bytes from zero.
    const rate = (Math.max(0, bytes - sample.bytes) * SECOND) / (at - sample.at);
    sample = { bytes, at };
    return rate;
  };
}
