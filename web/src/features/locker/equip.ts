import { serviceApi, type Cosmetic, type CosmeticCategory, type Locker } from "@/service";
import { appStore } from "@/state";
import { isEmote } from "@/features/store";

export const isEquipped = (locker: Locker, item: Cosmetic) => locker.equipped[item.category] === item.id;

function showInSlot(category: CosmeticCategory, id: string | null) {
  const { locker } = appStore.getState();
  if (!locker) return;
  const equipped = { ...locker.equipped };
  if (id === null) delete equipped[category];
  else equipped[category] = id;
  appStore.setState({ locker: { ...locker, equipped } });
}

/** Puts the item on, or takes it off when it is worn. It shows at once, and is taken back if the service refuses. */
export async function toggleEquipped({ id, category }: Cosmetic): Promise<void> {
  const before = appStore.getState().locker?.equipped[category] ?? null;
  const wanted = before === id ? null : id;
  showInSlot(category, wanted);
  try {
    appStore.setState({ locker: await serviceApi.equip(category, wanted) });
  } catch (error) {
    // Only this slot: another one may have been saved in the meantime.
    showInSlot(category, before);
    throw error;
  }
}

export async function equipAtRandom(locker: Locker): Promise<void> {
  const wearables = locker.owned.filter((item) => !isEmote(item));
  let latest = locker;
  for (const category of new Set(wearables.map((item) => item.category))) {
    const choices = wearables.filter((item) => item.category === category);
    const pick = choices[Math.floor(Math.random() * choices.length)];
    if (pick) latest = await serviceApi.equip(category, pick.id);
  }
  appStore.setState({ locker: latest });
}
