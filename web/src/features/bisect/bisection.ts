/** The search for a broken mod. Each step keeps the store's `bisect` in step, and rejects when its command fails. */
import { orvel, type BisectStatus } from "@/bridge";
import { appStore, toast } from "@/state";

const store = (bisect: BisectStatus | null) => appStore.setState({ bisect });

/** Whether a bisection runs and has no result yet. */
export function isSearching(status: BisectStatus | null): boolean {
  return status !== null && !status.culprit && !status.failed;
}

export async function resumeBisection() {
  store(await orvel.mods.bisect.status());
}

export async function startBisection(version: string) {
  store(await orvel.mods.bisect.start(version));
  // The player is told to press Play, which must start the version under test.
  if (appStore.getState().version !== version) appStore.getState().setVersion(version);
}

export async function answerBisection(crashed: boolean) {
  store(await orvel.mods.bisect.answer(crashed));
}

export async function stopBisection({ disable }: { disable: boolean }) {
  const culprit = appStore.getState().bisect?.culprit;
  await orvel.mods.bisect.stop(disable);
  store(null);
  if (disable && culprit) toast(`${culprit} is off`, "Your other mods are back how you had them.");
}
