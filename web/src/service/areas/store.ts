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

export interface Bundle {
  id: string;
  name: string;
  description: string;
  discountPct: number;
  items: Pick<Cosmetic, "id" | "name" | "rarity" | "preview" | "owned">[];
  fullPrice: number;
  /** What this player pays: only for the items they lack. */
  yourPrice: number;
  ownedAll: boolean;
  /** How many of the items the player lacks. */
  missing: number;
}

export interface CodeReward {
  coins?: number;
  cosmetic?: unknown;
}

/** Addresses of videos and their posters. */
export interface Trailer {
  /** A looping clip for the collection's card. */
  eclipse?: string;
  eclipsePoster?: string;
  short?: string;
  main?: string;
  poster?: string;
}

export const storeApi = {
  catalog: () => http.get<{ items: Cosmetic[] }>("/api/v1/store/catalog"),
  buy: (cosmeticId: string) => http.post("/api/v1/store/buy", { cosmeticId }),
  gift: (cosmeticId: string, to: string) => http.post<{ to: string }>("/api/v1/store/gift", { cosmeticId, to }),
  redeem: (code: string) => http.post<CodeReward>("/api/v1/store/redeem", { code }),
  bundles: () => http.get<{ bundles: Bundle[] }>("/api/v1/bundles"),
  buyBundle: (id: string) => http.post<{ added: number }>(path`/api/v1/bundles/${id}/buy`),
};

/** Answers null on any failure. */
export function readTrailer(): Promise<Trailer | null> {
  return http
    .get<{ trailer?: Trailer | null }>("/api/v1/media/trailer")
    .then(({ trailer }) => trailer ?? null)
    .catch(() => null);
}
