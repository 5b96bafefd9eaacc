import { waitFor } from "../../sandbox";
import { Program, runProgram } from "../../sandbox/desktop/programs";
import { startKeyring, startSessionBus } from "../../sandbox/desktop/session-bus";
import type { Rig } from "./rig";

export interface DesktopOptions {
  keyring?: boolean;
  /** The screen's size in physical pixels, 1920 × 1200 unless given. */
  screen?: { width: number; height: number };
}

/** Gives the rig a display with a window manager, a session bus and perhaps a keyring, all its own. */
export async function startDesktop(rig: Rig, { keyring = true, screen }: DesktopOptions = {}): Promise<void> {
  await Promise.all([startDisplay(rig, screen ?? { width: 1920, height: 1200 }), startBus(rig, keyring)]);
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
