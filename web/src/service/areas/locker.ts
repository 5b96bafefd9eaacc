import { http, path } from "../request";
import type { Outfit, Slots } from "./outfit";
import type { Cosmetic } from "./store";

export type { Outfit, Slots } from "./outfit";

export interface Locker {
  owned: Cosmetic[];
  equipped: Slots;
}

export interface Transaction {
  id: string;
  reason: string;
  /** The name of what was bought or given. */
  cosmetic?: string | null;
  createdAt: string;
  delta: number;
}

export function equippedCosmetics(locker: Locker | null): Cosmetic[] {
  if (!locker) return [];
  return Object.values(locker.equipped).flatMap((id) => locker.owned.find((item) => item.id === id) ?? []);
}

export const lockerApi = {
  locker: () => http.get<Locker>("/api/v1/locker"),
  equip: (slot: string, cosmeticId: string | null) => http.put<Locker>("/api/v1/locker/equip", { slot, cosmeticId }),
  outfits: () => http.get<{ outfits: Outfit[] }>("/api/v1/locker/outfits"),
  saveOutfit: (name: string, slots: Slots) => http.post("/api/v1/locker/outfits", { name, slots }),
  deleteOutfit: (id: string) => http.delete(path`/api/v1/locker/outfits/${id}`),
  wearOutfit: (id: string) => http.post<{ locker: Locker; missing: number }>(path`/api/v1/locker/outfits/${id}/wear`),
  history: () => http.get<{ transactions: Transaction[] }>("/api/v1/locker/history"),
};
