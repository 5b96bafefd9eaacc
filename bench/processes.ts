// The processes that one window under test consists of.
import { readdirSync, readFileSync } from "node:fs";
import type { LauncherWindow } from "../tests/support/window";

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

/** The name the kernel gives the web view's page processes, cut to its fifteen characters. */
export const WEB_PROCESS_NAME = "WebKitWebProces";

export function processName(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "";
  }
}

/** How many threads the process runs now; 0 once it is gone. */
export function threadCount(pid: number): number {
  try {
    return Number(/^Threads:\s*(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, "utf8"))?.[1] ?? 0);
  } catch {
    return 0;
  }
}

/** The program that WebDriver started, and the web processes that it made; not WebDriver itself. */
export function processesOf(window: LauncherWindow): number[] {
  const pids = descendantsOf(window.driver.program.child.pid ?? 0);
  return pids.filter((pid) => !processName(pid).startsWith("WebKitWebDriver"));
}

/** The launcher's own process, the one that the window's web processes were started by. */
export function launcherOf(window: LauncherWindow): number {
  const pid = processesOf(window).find((candidate) => processName(candidate) === "orvel");
  if (pid === undefined) throw new Error("The launcher's process is gone.");
  return pid;
}

/** The web process that runs the window's page. */
export function webProcessOf(window: LauncherWindow): number {
  const pid = processesOf(window).find((candidate) => processName(candidate) === WEB_PROCESS_NAME);
  if (pid === undefined) throw new Error("The window's web process is gone.");
  return pid;
}
