// The memory of a launcher and of every process it started, as the kernel counts it.
import { readFileSync } from "node:fs";
import type { LauncherWindow } from "../tests/support/window";
import { processesOf, processName } from "./processes";

const KB = 1024;
const MB = 1_000_000;

function pssMbOf(pid: number): number {
  try {
    const kb = Number(/^Pss:\s*(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1] ?? 0);
    return (kb * KB) / MB;
  } catch {
    return 0;
  }
}

/** The proportional memory of the program and the web processes it made. */
export function totalPssMb(window: LauncherWindow): number {
  return processesOf(window).reduce((sum, pid) => sum + pssMbOf(pid), 0);
}

/** The proportional memory of the web view's page processes, where the page's scripts and WebGL run. */
export function webProcessPssMb(window: LauncherWindow): number {
  const pids = processesOf(window).filter((pid) => processName(pid) === "WebKitWebProces");
  return pids.reduce((sum, pid) => sum + pssMbOf(pid), 0);
}
