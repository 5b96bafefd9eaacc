// What the launcher costs while it waits in the tray: the processor time of all its processes, against 1% of one
// core. The player's Home is open behind the hidden window, with its animations on, as a player has it.
import { builtProgram, Program } from "../sandbox/desktop/programs";
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { processesOf } from "./processes";
import { processorPercent } from "./processor";
import { report } from "./measure";

const SETTLE_MS = 5000;
const MEASURE_MS = 30_000;
const BUDGET_PERCENT = 1;

const app = await LauncherWindow.open({ motion: true });
try {
  await app.signInAsGuest();
  const panel = new Program([builtProgram("tray-host")], app.rig.env);
  await panel.firstLine();
  await app.call("plugin:window|close");
  await waitFor("the window to hide", async () => (await app.call("desktop_visible")) === false);
  await new Promise((wake) => setTimeout(wake, SETTLE_MS));

  const percent = await processorPercent(processesOf(app), MEASURE_MS);
  const what = { name: "Processor time while hidden in the tray", referenceName: "the budget", goal: 1, unit: "%" };
  report(what, percent, BUDGET_PERCENT);
} finally {
  await app.close();
}
