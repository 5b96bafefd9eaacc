import type { Cosmetic, CosmeticCategory, Rarity } from "@/service";

export const CATEGORY_LABELS: Record<CosmeticCategory, string> = {
  cape: "Capes",
  wings: "Wings",
  hat: "Hats",
  mask: "Masks",
  // "Back" alone would be translated as the navigation word.
  back: "Back items",
  neck: "Neck",
  aura: "Auras",
  pet: "Pets",
  speaker: "Speakers",
  orbital: "Orbitals",
  shoes: "Shoes",
  emote: "Emotes",
};

/** In the order of chips and slots. */
export const CATEGORIES = Object.keys(CATEGORY_LABELS) as CosmeticCategory[];

/** From the lowest to the highest. */
export const RARITY_LABELS: Record<Rarity, string> = {
  common: "Common",
  rare: "Rare",
  epic: "Epic",
  legendary: "Legendary",
};

const RARITIES = Object.keys(RARITY_LABELS);

/** Legendary first; a rarity that this build does not know comes last. */
export function byRarity(a: Cosmetic, b: Cosmetic): number {
  return RARITIES.indexOf(b.rarity) - RARITIES.indexOf(a.rarity);
}

export const isEmote = (item: Cosmetic) => item.category === "emote";

export const isWornBehind = ({ category }: Cosmetic) => ["cape", "wings", "back"].includes(category);

export const priceForPlayer = (item: Cosmetic) => item.yourPrice ?? item.price;

/** The emote that a stage plays to show `item`. */
export const emoteOf = (item: Cosmetic | undefined) => (item && isEmote(item) ? item.id : undefined);

/** What is worn, with `item` in place of the one of its category. An emote replaces nothing. */
export function tryOn(worn: Cosmetic[], item: Cosmetic | undefined): Cosmetic[] {
  if (!item || isEmote(item)) return worn;
  return [...worn.filter(({ category }) => category !== item.category), item];
}
