/** The launcher's peak memory while it refuses an update package larger than any release. */
import { makeSigningKey, publishLauncher, type SigningKey } from "../../sandbox/maker/launcher-releases";
import { Launcher } from "../../tests/support/launcher";
import { installLauncher, stamped } from "../../tests/support/releases";
import { peakMemoryMb, resetPeakMemory } from "../memory";

export const PACKAGE_MB = 600;
const MB = 1_000_000;
const PIECE = Buffer.alloc(MB, "#");

async function* outsizedPackage() {
  for (let sent = 0; sent < PACKAGE_MB; sent++) yield PIECE;
}

/** How many MB above its settled size the launcher's peak went. */
export async function outsizedPackagePeakMb(): Promise<number> {
  let key!: SigningKey;
  const launcher = await Launcher.open({
    install({ sandbox, home }) {
      key = makeSigningKey(sandbox);
      return installLauncher(home, stamped("orvel-drive", "2.0.0", key));
    },
  });
  try {
    await launcher.waitForEvent<{ state: string }>("orvel-updater-state", ({ state }) => state === "idle");
    const { url } = publishLauncher(launcher.sandbox, key, "2.0.1", Buffer.from("#!/bin/sh\necho 2.0.1\n"));
    launcher.sandbox.script(url, { handle: () => outsizedPackage(), times: 1 });
    resetPeakMemory(launcher.pid ?? 0);
    const settled = peakMemoryMb(launcher.pid ?? 0);
    const result = await launcher.call<{ state: string; message?: string }>("update_check");
    if (!result.message?.includes("too large")) throw new Error(`The package was not refused: ${result.message}`);
    return peakMemoryMb(launcher.pid ?? 0) - settled;
  } finally {
    await launcher.close();
  }
}
