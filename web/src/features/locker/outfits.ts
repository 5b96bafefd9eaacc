import { cutText, isObject, localStore } from "@/lib";
import { serviceApi, ServiceError, type Outfit, type Slots } from "@/service";
import { appStore, toast } from "@/state";

export const MAX_OUTFITS = 12;
export const MAX_NAME_LENGTH = 24;

export const filledSlots = (slots: Slots) => Object.entries(slots).filter(([, id]) => id);

export function isWorn({ slots }: Outfit, equipped: Slots): boolean {
  const wanted = filledSlots(slots);
  return wanted.length === filledSlots(equipped).length && wanted.every(([slot, id]) => equipped[slot] === id);
}

function describeMissing(missing: number): string {
  if (!missing) return "It shows in game right away.";
  if (missing === 1) return `${missing} item isn't in your locker anymore, so that slot is empty.`;
  return `${missing} items aren't in your locker anymore, so that slot is empty.`;
}

export async function wearOutfit({ id, name }: Outfit): Promise<void> {
  const { locker, missing } = await serviceApi.wearOutfit(id);
  appStore.setState({ locker });
  toast(`Wearing “${name}”`, describeMissing(missing));
}

/** Answers false when it is worth another try: the service was away or broken, and did not refuse the outfit. */
async function handOver(stored: unknown): Promise<boolean> {
  if (!isObject(stored)) return true;
  try {
    await serviceApi.saveOutfit(cutText(String(stored.name), MAX_NAME_LENGTH), stored.slots as Slots);
    return true;
  } catch (error) {
    return error instanceof ServiceError && error.status !== 0 && error.status < 500;
  }
}

async function moveStoredOutfits(key: string): Promise<void> {
  const stored = localStore.getJson(key);
  if (!Array.isArray(stored) || stored.length === 0) return;
  const kept: unknown[] = [];
  for (const outfit of stored.slice(0, MAX_OUTFITS)) {
    if (!(await handOver(outfit))) kept.push(outfit);
  }
  if (kept.length > 0) localStore.setJson(key, kept);
  else localStore.remove(key);
}

/** One move at a time, or two overlapping ones would each save every outfit. */
let moves = Promise.resolve();

/** Moves the outfits that earlier builds kept on this computer to the service. */
export function adoptStoredOutfits(uuid: string): Promise<void> {
  moves = moves.then(() => moveStoredOutfits(`orvel.outfits.${uuid}`));
  return moves;
}
