/** The launcher's growth while the realtime service sends one message in fragments that never ends. */
import { uuidOfName } from "../../sandbox/maker/users";
import { sendInFragments, socketsOf } from "../../sandbox/maker/realtime";
import { waitFor } from "../../sandbox";
import { GUEST_NAME } from "../../tests/support/commands";
import { Launcher } from "../../tests/support/launcher";
import { peakMemoryMb, resetPeakMemory } from "../memory";

const FRAGMENT_BYTES = 8 << 20;
export const FRAGMENTS_MIB = 256;

/** How many MB above its settled size the launcher's peak went while it was sent `FRAGMENTS_MIB` in fragments. */
export async function outsizedFragmentsGrowthMb(): Promise<number> {
  const launcher = await Launcher.open();
  try {
    await launcher.signInAsGuest();
    const events = launcher.channel<{ kind: string; payload?: { type?: string } }>();
    await launcher.call("realtime_start", { id: 1, events: events.handle });
    const greeted = () => events.messages().some(({ payload }) => payload?.type === "hello");
    await waitFor("the realtime greeting", greeted);
    const socket = socketsOf(launcher.sandbox, uuidOfName(GUEST_NAME))[0];
    if (!socket) throw new Error("The launcher did not connect to realtime.");

    resetPeakMemory(launcher.pid ?? 0);
    const settled = peakMemoryMb(launcher.pid ?? 0);
    await sendInFragments(socket, FRAGMENT_BYTES, (FRAGMENTS_MIB << 20) / FRAGMENT_BYTES);
    await waitFor("the connection to end", () => socket.readyState === socket.CLOSED);
    return peakMemoryMb(launcher.pid ?? 0) - settled;
  } finally {
    await launcher.close();
  }
}
