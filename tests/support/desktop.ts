import { waitFor } from "../../sandbox";
import { Program, runProgram } from "../../sandbox/desktop/programs";
import { startKeyring, startSessionBus, waitForBusName } from "../../sandbox/desktop/session-bus";
import type { Rig } from "./rig";

export interface DesktopOptions {
  keyring?: boolean;
  /** The screen's size in physical pixels, 1920 × 1200 unless given. */
  screen?: { width: number; height: number };
  /** Starts the accessibility bus, as a desktop with a screen reader has, and lets the window join it. */
  accessibility?: boolean;
}

/** Gives the rig a display with a window manager, a session bus and perhaps a keyring, all its own. */
export async function startDesktop(rig: Rig, options: DesktopOptions = {}): Promise<void> {
  const { keyring = true, screen = { width: 1920, height: 1200 }, accessibility = false } = options;
  await Promise.all([startDisplay(rig, screen), startBus(rig, keyring)]);
  if (accessibility) await startAccessibilityBus(rig);
}

/** What the screen reader reads from: a bus of its own, found through the session bus, and its registry. */
async function startAccessibilityBus(rig: Rig) {
  delete rig.env.NO_AT_BRIDGE;
  const launcher = new Program(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], rig.env);
  rig.onClose(() => launcher.stop());
  await launcher.whileRunning(waitForBusName("org.a11y.Bus", rig.env));
}

async function startDisplay(rig: Rig, { width, height }: { width: number; height: number }) {
  const server = new Program(
    ["Xvfb", "-displayfd", "1", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp", "-noreset"],
    rig.env,
  );
  rig.onClose(() => server.stop());
  Object.assign(rig.env, { DISPLAY: `:${await server.firstLine()}`, GDK_BACKEND: "x11", NO_AT_BRIDGE: "1" });
  const manager = new Program(["openbox", "--sm-disable"], rig.env);
  await manager.whileRunning(waitFor("the window manager", () => runProgram(["xdotool", "get_num_desktops"], rig.env)));
}

async function startBus(rig: Rig, withKeyring: boolean) {
  const { daemon, address } = await startSessionBus(rig.home);
  rig.onClose(() => daemon.stop());
  rig.env.DBUS_SESSION_BUS_ADDRESS = address;
  if (!withKeyring) return;
  const keyring = await startKeyring(rig.home, address);
  rig.onClose(() => keyring.stop());
}
