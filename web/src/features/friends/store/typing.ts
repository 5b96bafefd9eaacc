import { sendRealtime } from "@/bridge";
import { SECOND } from "@/lib";
import { friendsStore } from "./friendsStore";

const REPEAT_AFTER_MS = 2.5 * SECOND;
const SHOWN_FOR_MS = 6 * SECOND;

/** When each friend was last told that the player is typing, until they are told that it stopped. */
const toldAt = new Map<string, number>();

export function sendTyping(uuid: string, on: boolean) {
  const last = toldAt.get(uuid);
  if (on) {
    if (last !== undefined && Date.now() - last < REPEAT_AFTER_MS) return;
    toldAt.set(uuid, Date.now());
  } else if (!toldAt.delete(uuid)) {
    return;
  }
  sendRealtime({ type: "typing", to: uuid, on });
}

export function showTyping(uuid: string, on: boolean) {
  friendsStore.setState(({ typing }) => ({ typing: { ...typing, [uuid]: on ? Date.now() + SHOWN_FOR_MS : 0 } }));
}
