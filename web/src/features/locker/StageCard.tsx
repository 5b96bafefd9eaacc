import {
  Backpack,
  Crown,
  Footprints,
  Orbit,
  PawPrint,
  Scissors,
  Shirt,
  Sparkles,
  Speaker,
  VenetianMask,
  Wind,
  type LucideIcon,
} from "lucide-react";
import { SkinStage, useSkinUrl } from "@/shared/stage";
import { CATEGORIES, CATEGORY_LABELS, emoteOf, tryOn } from "@/features/store";
import { translate } from "@/i18n";
import { equippedCosmetics, type Cosmetic, type CosmeticCategory } from "@/service";
import { Card, classes, Picture } from "@/ui";
import type { ShelfChoice } from "./shelves";

const SLOT_ICONS: Partial<Record<CosmeticCategory, LucideIcon>> = {
  wings: Wind,
  hat: Crown,
  mask: VenetianMask,
  back: Backpack,
  neck: Scissors,
  aura: Sparkles,
  pet: PawPrint,
  speaker: Speaker,
  orbital: Orbit,
  shoes: Footprints,
};

interface SlotProps {
  category: CosmeticCategory;
  item: Cosmetic | undefined;
  selected: boolean;
  onClick(): void;
}

/**
 * The row's own template, filled with the label once it is translated: whole, "Worn Back items" would be claimed by
 * the more specific row "{} items".
 */
const wornLabel = (label: string) => translate("Worn {}").replace("{}", label);

/**
 * Translated here: a filled slot's title holds the item's name, which is the service's and stays as it is, so the
 * document's translator must leave the whole button alone.
 */
function Slot({ category, item, selected, onClick }: SlotProps) {
  const Icon = SLOT_ICONS[category] ?? Shirt;
  const label = translate(CATEGORY_LABELS[category]);
  return (
    <button
      type="button"
      className={classes("locker-slot", item && "filled", selected && "sel")}
      data-no-i18n
      title={item ? `${label}: ${item.name}` : label}
      aria-label={wornLabel(label)}
      aria-pressed={selected}
      onClick={onClick}
    >
      <Picture src={item?.preview} fallback={<Icon size={16} />} />
      <span className="ellipsis">{label}</span>
    </button>
  );
}

/** The player in the current look, trying on the `hovered` item. */
export function StageCard({ locker, shelf, onShelf, hovered }: ShelfChoice & { hovered: Cosmetic | undefined }) {
  const worn = equippedCosmetics(locker);
  const emote = emoteOf(hovered);
  return (
    <Card className="locker-stage">
      <SkinStage
        skin={useSkinUrl()}
        cosmetics={tryOn(worn, hovered)}
        emote={emote}
        spin={emote ? 0 : 10}
        yaw={emote ? 20 : 200}
        zoom={0.6}
        zoomable
      />
      <div className="locker-slots">
        {CATEGORIES.map((category) => (
          <Slot
            key={category}
            category={category}
            item={worn.find((item) => item.category === category)}
            selected={shelf === category}
            onClick={() => onShelf(shelf === category ? null : category)}
          />
        ))}
      </div>
    </Card>
  );
}
