// The memory of a launcher and of every process it started, as the kernel counts it.
import { readdirSync, readFileSync } from "node:fs";
import type { LauncherWindow } from "../tests/support/window";

const KB = 1024;
const MB = 1_000_000;

function childrenOf(pid: number): number[] {
  return readdirSync("/proc").flatMap((entry) => {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      // The parent's id follows the name in brackets, which may itself hold spaces.
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      return parent === pid ? [Number(entry)] : [];
    } catch {
      return [];
    }
  });
}

function descendantsOf(pid: number): number[] {
  return childrenOf(pid).flatMap((child) => [child, ...descendantsOf(child)]);
}

function pssMbOf(pid: number): number {
  try {
    const kb = Number(/^Pss:\s*(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1] ?? 0);
    return (kb * KB) / MB;
  } catch {
    return 0;
  }
}

function processName(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "";
  }
}

/** The proportional memory of everything WebDriver started: the program and the web processes it made. */
export function totalPssMb(window: LauncherWindow): number {
  const pids = descendantsOf(window.driver.program.child.pid ?? 0);
  return pids.reduce((sum, pid) => sum + pssMbOf(pid), 0);
}

/** The proportional memory of the web view's page processes, where the page's scripts and WebGL run. */
export function webProcessPssMb(window: LauncherWindow): number {
  const pids = descendantsOf(window.driver.program.child.pid ?? 0).filter(
    (pid) => processName(pid) === "WebKitWebProces",
  );
  return pids.reduce((sum, pid) => sum + pssMbOf(pid), 0);
}
