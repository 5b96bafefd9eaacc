import { Program, runProgram } from "../../../sandbox/desktop/programs";
import { waitForBusName } from "../../../sandbox/desktop/session-bus";
import { putFile, type LauncherWindow } from "../../support";

/** Starts a real notification service that reads markup and keeps every notification on screen. Answers `dunstctl`. */
export async function startDunst(app: LauncherWindow) {
  const config = putFile(app.home.path("dunstrc"), "[global]\nmarkup = full\n[urgency_normal]\ntimeout = 0\n");
  const dunst = new Program(["dunst", "-config", config], app.rig.env);
  await dunst.whileRunning(waitForBusName("org.freedesktop.Notifications", app.rig.env));
  return (...args: string[]) => runProgram(["dunstctl", ...args], app.rig.env);
}
