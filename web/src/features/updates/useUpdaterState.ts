import { orvel, type UpdaterState } from "@/bridge";
import { useSubscription } from "@/lib";
import { useLoad } from "@/state";

const IDLE: UpdaterState = { state: "idle" };

/** The self-updater's state, and a way to show a command's answer in its place. */
export function useUpdaterState(): [UpdaterState, (state: UpdaterState) => void] {
  const { data = IDLE, setData } = useLoad(orvel.updater.state);
  useSubscription(orvel.updater.onState, setData);
  return [data, setData];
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
