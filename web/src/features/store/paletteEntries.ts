/** The catalogue's cosmetics in the command palette: an owned one opens in the Locker, any other in the Store. */
import { Gamepad2 } from "lucide-react";
import { formatCount, type Cosmetic } from "@/service";
import { appStore, go, type PaletteContribution, type PaletteEntry } from "@/state";
import { CATEGORY_LABELS, RARITY_LABELS } from "./vocabulary";

function priceHint({ owned, purchasable, price }: Cosmetic): string {
  if (owned) return "Owned";
  return purchasable ? `${formatCount(price)} coins` : "Exclusive";
}

function cosmeticEntries(catalog: Cosmetic[]): PaletteEntry[] {
  return catalog.map((item) => ({
    id: `cos-${item.id}`,
    group: "Cosmetics",
    label: item.name,
    named: true,
    hint: priceHint(item),
    keywords: `${item.category} ${item.rarity}`,
    tags: [CATEGORY_LABELS[item.category], RARITY_LABELS[item.rarity]],
    icon: item.preview ? { picture: item.preview } : Gamepad2,
    run() {
      appStore.setState({ openCosmetic: item.id });
      go(item.owned ? "locker" : "store");
    },
  }));
}

export const cosmeticsInPalette: PaletteContribution = { entries: ({ catalog }) => cosmeticEntries(catalog) };
