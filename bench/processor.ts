// Processor time of a window's processes, as a share of one core.
import { readFileSync } from "node:fs";

const TICKS_PER_SECOND = 100;

/** Processor time, in clock ticks, that the process has used in user and system mode. */
function ticksOf(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    // utime and stime are the 14th and 15th fields of the whole line.
    return Number(fields[11]) + Number(fields[12]);
  } catch {
    return 0;
  }
}

const sum = (pids: number[]) => pids.reduce((total, pid) => total + ticksOf(pid), 0);
const sleep = (ms: number) => new Promise((wake) => setTimeout(wake, ms));

/** The percentage of one core that the processes use together over the next `ms` milliseconds. */
export async function processorPercent(pids: number[], ms: number): Promise<number> {
  const before = sum(pids);
  await sleep(ms);
  return ((sum(pids) - before) / TICKS_PER_SECOND / (ms / 1000)) * 100;
}
