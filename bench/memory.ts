// The memory of a launcher and of every process it started, as the kernel counts it.
import { readFileSync, writeFileSync } from "node:fs";
import type { LauncherWindow } from "../tests/support/window";
import { median } from "./measure";
import { processesOf, processName, WEB_PROCESS_NAME } from "./processes";

const KB = 1024;
/** Long enough for the page's collector to run after what was done, and for the pictures that it asked to arrive. */
const SETTLE_MS = 2000;
const READINGS = 3;
const READING_GAP_MS = 500;
const MB = 1_000_000;

function fieldKb(summary: string, field: string): number {
  return Number(new RegExp(`^${field}:\\s*(\\d+)`, "m").exec(summary)?.[1] ?? 0);
}

/** The sum of the named fields of a process's memory summary, in MB; 0 once the process is gone. */
function summedMbOf(pid: number, fields: readonly string[]): number {
  try {
    const summary = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
    const kb = fields.reduce((sum, field) => sum + fieldKb(summary, field), 0);
    return (kb * KB) / MB;
  } catch {
    return 0;
  }
}

/** The most memory that the process has held at once since it started or since `resetPeakMemory`, in MB. */
export function peakMemoryMb(pid: number): number {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return (fieldKb(status, "VmHWM") * KB) / MB;
}

/** What the process holds now, in MB. */
export function residentMemoryMb(pid: number): number {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return (fieldKb(status, "VmRSS") * KB) / MB;
}

/** Starts the measure of `peakMemoryMb` again from what the process holds now. */
export function resetPeakMemory(pid: number): void {
  writeFileSync(`/proc/${pid}/clear_refs`, "5");
}

/** The process's proportional share of the memory it maps, in MB. */
export const pssMbOf = (pid: number) => summedMbOf(pid, ["Pss"]);
/** The memory that the process has made itself, which other programs' use of the same libraries does not move. */
export const anonymousMbOf = (pid: number) => summedMbOf(pid, ["Anonymous"]);

/** The proportional memory of the program and the web processes it made. */
export function totalPssMb(window: LauncherWindow): number {
  return processesOf(window).reduce((sum, pid) => sum + pssMbOf(pid), 0);
}

/**
 * The memory that the web view's page processes have made themselves, where the page's scripts and WebGL run. Unlike
 * their proportional or private share, it does not move when other programs start or stop using the same libraries:
 * a library's page counts as private whenever no other process happens to map it.
 */
export function webProcessAnonymousMb(window: LauncherWindow): number {
  const pids = processesOf(window).filter((pid) => processName(pid) === WEB_PROCESS_NAME);
  return pids.reduce((sum, pid) => sum + anonymousMbOf(pid), 0);
}

const pause = (ms: number) => new Promise((settle) => setTimeout(settle, ms));

/** A reading once the program has been left alone for a moment: the median of a few. */
export async function settledMb(read: () => number, { settleMs = SETTLE_MS, count = READINGS } = {}): Promise<number> {
  await pause(settleMs);
  const readings: number[] = [];
  for (let reading = 0; reading < count; reading++) {
    readings.push(read());
    await pause(READING_GAP_MS);
  }
  return median(readings);
}

/** `webProcessAnonymousMb` once the page has been left alone for a moment. */
export function settledWebProcessAnonymousMb(window: LauncherWindow): Promise<number> {
  return settledMb(() => webProcessAnonymousMb(window));
}
