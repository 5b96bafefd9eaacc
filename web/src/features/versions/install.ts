/** Installing without playing. The state lives outside the page, since the install goes on when the player leaves. */
import { createStore, useStore } from "zustand";
import { orvel, type InstallProgress, type VersionEntry } from "@/bridge";
import { createRateMeter } from "@/features/launch";
import { entryTitle } from "@/lib";
import { toast, toastError } from "@/state";

const SAMPLE_MS = 400;
const OLD_SPEED_WEIGHT = 0.6;
const LINGER_MS = 600;

export interface InstallState {
  busy: boolean;
  /** Outlasts `busy` for a moment, so that the player sees the end. */
  progress?: InstallProgress;
  /** Bytes per second. */
  speed?: number;
}

export const installStore = createStore<InstallState>(() => ({ busy: false }));

export const useInstall = () => useStore(installStore);

function followProgress() {
  const measure = createRateMeter(SAMPLE_MS);
  return orvel.versions.onProgress((progress) => {
    installStore.setState({ progress });
    const rate = progress.bytes === undefined ? undefined : measure(progress.bytes);
    if (rate === undefined) return;
    installStore.setState(({ speed = rate }) => ({ speed: OLD_SPEED_WEIGHT * speed + (1 - OLD_SPEED_WEIGHT) * rate }));
  });
}

function clearProgress() {
  if (!installStore.getState().busy) installStore.setState({ progress: undefined });
}

/** Never rejects. */
export async function installWithoutPlaying(entry: VersionEntry) {
  installStore.setState({ busy: true, progress: { id: entry.id, stage: "Starting" } });
  const stopFollowing = followProgress();
  const outcome = await orvel.versions.install(entry.id).catch(toastError("Couldn't install"));
  stopFollowing();
  installStore.setState({ busy: false, speed: undefined });
  if (!outcome) return clearProgress();

  if (outcome.cancelled) toast("Install cancelled", "Nothing half-downloaded was kept.");
  else toast(`${entryTitle(entry)} is ready`, "Downloaded and verified. Press Launch Game when you want.");
  setTimeout(clearProgress, LINGER_MS);
}
