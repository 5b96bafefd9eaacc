import type { EmoteRarity as Rarity } from "../../../../web/src/shared/stage/emotes/record";
import type { Assets } from "../studio/assemble";
import type { Design } from "../studio/design";

export type { Rarity };

export const ECLIPSE = "Orvel Eclipse";

/** How an item is sold, where that differs from a plain sale at its rarity's price. */
export interface Offer {
  featured?: boolean;
  isNew?: boolean;
  collection?: string;
  salePercent?: number;
  plusOnly?: boolean;
  /** Comes only from a code. */
  exclusive?: boolean;
  source?: "PARTNER";
}

export interface Wearable extends Offer {
  name: string;
  rarity: Rarity;
  description: string;
  /** Colours as "c:" and a colour key, and themes. */
  tags: string[];
  look: Design | Assets;
}

/** `tags` are separated by spaces: colours in lower case, themes with a capital. */
export function item(
  [name, rarity, tags, description]: [name: string, rarity: Rarity, tags: string, description: string],
  look: Wearable["look"],
  offer: Offer = {},
): Wearable {
  const tagList = tags.split(" ").map((tag) => (/^[a-z]/.test(tag) ? `c:${tag}` : tag));
  return { name, rarity, description, tags: tagList, look, ...offer };
}
