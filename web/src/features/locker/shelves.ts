import type { Cosmetic, CosmeticCategory, Locker } from "@/service";
import { isEquipped } from "./equip";

/** Which of the owned items are shown; null stands for all. */
export type Shelf = CosmeticCategory | "equipped" | "partner" | null;

export interface ShelfChoice {
  locker: Locker;
  shelf: Shelf;
  onShelf(shelf: Shelf): void;
}

export function itemsOn(shelf: Shelf, locker: Locker): Cosmetic[] {
  return locker.owned.filter((item) => {
    if (shelf === "equipped") return isEquipped(locker, item);
    if (shelf === "partner") return item.source === "PARTNER";
    return shelf === null || item.category === shelf;
  });
}
