import { containsText } from "@/lib";
import type { Cosmetic, CosmeticCategory } from "@/service";
import { byRarity } from "./vocabulary";

export const SORTS = [
  { value: "featured", label: "Featured" },
  { value: "newest", label: "Newest" },
  { value: "price-asc", label: "Price: low to high" },
  { value: "price-desc", label: "Price: high to low" },
  { value: "rarity", label: "Rarity" },
] as const;

export interface StoreQuery {
  category: CosmeticCategory | "wishlist" | null;
  collection: string | null;
  search: string;
  hideOwned: boolean;
  sort: (typeof SORTS)[number]["value"];
}

const ORDERS: Record<StoreQuery["sort"], (a: Cosmetic, b: Cosmetic) => number> = {
  featured: () => 0,
  newest: (a, b) => Number(b.isNew) - Number(a.isNew) || (b.addedAt ?? "").localeCompare(a.addedAt ?? "", "en"),
  "price-asc": (a, b) => a.price - b.price,
  "price-desc": (a, b) => b.price - a.price,
  rarity: byRarity,
};

/** The items that `query` asks for. Ties keep the catalogue's order. */
export function browse(catalog: Cosmetic[], query: StoreQuery, wishlist: string[]): Cosmetic[] {
  const { category, collection, search, hideOwned, sort } = query;
  return catalog
    .filter((item) => (category === "wishlist" ? wishlist.includes(item.id) : !category || item.category === category))
    .filter((item) => !collection || item.collection === collection)
    .filter((item) => containsText(item.name, search) && !(hideOwned && item.owned))
    .sort(ORDERS[sort]);
}

export const featuredItems = (catalog: Cosmetic[]) => catalog.filter((item) => item.featured && item.purchasable);
