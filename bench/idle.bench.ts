// What the launcher costs while it waits in the tray: the processor time of all its processes, against 1% of one
// core. The player's Home is open behind the hidden window, with its animations on, as a player has it.
import { readFileSync } from "node:fs";
import { builtProgram, Program } from "../sandbox/desktop/programs";
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { processesOf } from "./processes";
import { report } from "./measure";

const TICKS_PER_SECOND = 100;
const SETTLE_MS = 5000;
const MEASURE_MS = 30_000;
const BUDGET_PERCENT = 1;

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

const app = await LauncherWindow.open({ motion: true });
try {
  await app.signInAsGuest();
  const panel = new Program([builtProgram("tray-host")], app.rig.env);
  await panel.firstLine();
  await app.call("plugin:window|close");
  await waitFor("the window to hide", async () => (await app.call("desktop_visible")) === false);
  await sleep(SETTLE_MS);

  const pids = processesOf(app);
  const before = sum(pids);
  await sleep(MEASURE_MS);
  const percent = ((sum(pids) - before) / TICKS_PER_SECOND / (MEASURE_MS / 1000)) * 100;
  const what = { name: "Processor time while hidden in the tray", referenceName: "the budget", goal: 1, unit: "%" };
  report(what, percent, BUDGET_PERCENT);
} finally {
  await app.close();
}
