/** The realtime transport. The native side owns the socket and reconnects by itself. */
import { ignore, isObject, type Unsubscribe } from "@/lib";
import { openHostChannel } from "./host";
import { invoke } from "./invoke";
import type { RealtimeEvent, RealtimeMessage } from "./types";

let newestId = 0;
let connected = false;

/** Replaces any earlier connection, whose events are ignored from then on. */
export function connectRealtime(
  onMessage: (message: RealtimeMessage) => void,
  onStatus: (online: boolean) => void,
): Unsubscribe {
  const id = ++newestId;
  let stopped = false;
  connected = false;

  function deliver(event: RealtimeEvent) {
    if (stopped || id !== newestId) return;
    if (event.kind === "status") {
      connected = event.online;
      onStatus(event.online);
    } else if (isObject(event.payload)) {
      onMessage(event.payload);
    }
  }

  const channel = openHostChannel((event) => deliver(event as RealtimeEvent));
  const started = invoke("realtime_start", { id, events: channel.handle });
  started.catch(() => deliver({ kind: "status", online: false }));

  return () => {
    stopped = true;
    channel.close();
    if (id === newestId) connected = false;
    started.then(() => invoke("realtime_stop", { id })).catch(ignore);
  };
}

/** Never fails: a message that cannot be sent is dropped. */
export function sendRealtime(payload: RealtimeMessage) {
  if (connected) invoke("realtime_send", { payload }).catch(ignore);
}
