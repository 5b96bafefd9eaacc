import { startWindow, type LauncherWindow } from "../../support";
import type { WindowOptions } from "../../support/window";

/** The real window around a blank page, with the commands of tests/probe/main.cpp. */
export function startProbe(options?: WindowOptions): Promise<LauncherWindow> {
  return startWindow({ program: "toolkit-probe", ...options });
}
