import { http, path } from "../request";

export type CosmeticCategory =
  "cape" | "wings" | "hat" | "mask" | "back" | "neck" | "aura" | "pet" | "speaker" | "orbital" | "shoes" | "emote";

export type Rarity = "common" | "rare" | "epic" | "legendary";

export interface Cosmetic {
  id: string;
  name: string;
  description: string;
  category: CosmeticCategory;
  rarity: Rarity;
  price: number;
  /** The player's own price, when it differs. */
  yourPrice?: number;
  preview: string;
  model: string;
  texture: string;
  isNew: boolean;
  animated: boolean;
  owned: boolean;
  plusOnly: boolean;
  purchasable: boolean;
  featured: boolean;
  collection?: string;
  addedAt?: string;
  tags?: string[];
  source?: string;
}

export const storeApi = {
  catalog: () => http.get<{ items: Cosmetic[] }>("/api/v1/store/catalog"),
  buy: (cosmeticId: string) => http.post("/api/v1/store/buy", { cosmeticId }),
  gift: (cosmeticId: string, to: string) => http.post("/api/v1/store/gift", { cosmeticId, to }),
  redeem: (code: string) => http.post("/api/v1/store/redeem", { code }),
  bundles: () => http.get("/api/v1/bundles"),
  buyBundle: (id: string) => http.post(path`/api/v1/bundles/${id}/buy`),
};

/** Answers null on any failure. */
export function readTrailer(): Promise<unknown> {
  return http
    .get<{ trailer?: unknown }>("/api/v1/media/trailer")
    .then(({ trailer }) => trailer ?? null)
    .catch(() => null);
}
