import { useSyncExternalStore } from "react";
import { orvel, type UpdaterState } from "@/bridge";
import { ignore, type Unsubscribe } from "@/lib";

const IDLE: UpdaterState = { state: "idle" };

/**
 * The self-updater's state, one copy for every part of the window that shows it: the overlay's answer to a skip
 * reaches the title bar at once, as a download that is stuck sends no news of its own. Read from the native side
 * while anything shows it, and heard from its messages meanwhile.
 */
let shown: UpdaterState = IDLE;
const listeners = new Set<() => void>();
let stopListening: Unsubscribe | undefined;
/** Counts what changed the state, so that a read that was asked before a change cannot undo it. */
let changes = 0;

function show(state: UpdaterState) {
  changes++;
  shown = state;
  for (const listener of listeners) listener();
}

function startListening() {
  stopListening = orvel.updater.onState(show);
  const asked = changes;
  orvel.updater.state().then((state) => {
    if (changes === asked && stopListening) show(state);
  }, ignore);
}

function subscribe(listener: () => void): Unsubscribe {
  listeners.add(listener);
  if (!stopListening) startListening();
  return () => {
    listeners.delete(listener);
    if (listeners.size > 0) return;
    stopListening?.();
    stopListening = undefined;
    shown = IDLE;
  };
}

/** The self-updater's state, and a way to show a command's answer in its place. */
export function useUpdaterState(): [UpdaterState, (state: UpdaterState) => void] {
  return [useSyncExternalStore(subscribe, () => shown), show];
}

/** Whether an update that the launcher began while starting covers the window. */
export function useStartupUpdate(): boolean {
  const [update] = useUpdaterState();
  return coversWindow(update);
}

export type Covering = Extract<UpdaterState, { state: "downloading" | "ready" }>;

export function coversWindow(update: UpdaterState): update is Covering {
  return (update.state === "downloading" || update.state === "ready") && update.startup === true;
}
