import { appStore } from "@/state";

/**
 * Reads the coins and the locker again, as the live connection that announces them may be down.
 * Never rejects: the purchase before it has succeeded, whatever happens here.
 */
export async function refreshBelongings(): Promise<void> {
  const { refreshUser, refreshLocker } = appStore.getState();
  await Promise.allSettled([refreshUser(), refreshLocker()]);
}
