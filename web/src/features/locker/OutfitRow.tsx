import { Check, Trash2 } from "lucide-react";
import { named } from "@/i18n";
import { equippedCosmetics, type Locker, type Outfit } from "@/service";
import { classes, IconButton, Picture } from "@/ui";
import { isWorn } from "./outfits";

const PICTURES = 4;

interface OutfitRowProps {
  outfit: Outfit;
  locker: Locker;
  busy: boolean;
  onWear(): void;
  onDelete(): void;
}

export function OutfitRow({ outfit, locker, busy, onWear, onDelete }: OutfitRowProps) {
  const items = equippedCosmetics({ owned: locker.owned, equipped: outfit.slots });
  const worn = isWorn(outfit, locker.equipped);
  const size = items.length === 1 ? `${items.length} item` : `${items.length} items`;
  return (
    <li className={classes("outfit-row", worn && "on")}>
      <button
        type="button"
        className="menu-item grow"
        title={worn ? "You're wearing this" : `Wear “${outfit.name}”`}
        disabled={busy}
        onClick={worn ? undefined : onWear}
      >
        <span className="outfit-pictures muted">
          {items.slice(0, PICTURES).map(({ id, preview }) => (
            <Picture key={id} src={preview} />
          ))}
          {items.length === 0 && "Empty"}
        </span>
        <span className="outfit-name grow">
          <b className="ellipsis" data-no-i18n>
            {outfit.name}
          </b>
          <span className="muted">{worn ? "Wearing now" : size}</span>
        </span>
        {worn && <Check size={16} />}
      </button>
      <IconButton
        icon={Trash2}
        label={`Delete "${named(outfit.name)}"`}
        variant="subtle"
        size="sm"
        onClick={onDelete}
      />
    </li>
  );
}
