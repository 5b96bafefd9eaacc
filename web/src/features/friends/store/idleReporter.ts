/** Tells the service when the player has left the computer, so that friends see them as away. */
import { orvel, sendRealtime } from "@/bridge";
import { ignore, MINUTE, SECOND, type Unsubscribe } from "@/lib";
import { friendsStore } from "./friendsStore";

export const DEFAULT_AWAY_AFTER_MIN = 10;
const CHECK_EVERY_MS = 20 * SECOND;

let reported: boolean | undefined;

async function check() {
  const { awayAfterMin } = friendsStore.getState().settings;
  const awayAfterMs = (awayAfterMin ?? DEFAULT_AWAY_AFTER_MIN) * MINUTE;
  const idle = awayAfterMs > 0 && (await orvel.system.idleSeconds()) * SECOND >= awayAfterMs;
  if (idle === reported) return;
  reported = idle;
  sendRealtime({ type: "idle", on: idle });
}

export function startIdleReporter(): Unsubscribe {
  reported = undefined;
  const timer = setInterval(() => check().catch(ignore), CHECK_EVERY_MS);
  return () => clearInterval(timer);
}

/** A new connection counts the player as active. */
export function repeatIdleReport() {
  if (reported) sendRealtime({ type: "idle", on: true });
}
