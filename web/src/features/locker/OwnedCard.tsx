import { Check } from "lucide-react";
import { CosmeticCard, isEmote } from "@/features/store";
import type { Cosmetic } from "@/service";
import { toast, type Action } from "@/state";
import { Badge, classes, Spinner } from "@/ui";
import { toggleEquipped } from "./equip";

interface OwnedCardProps {
  item: Cosmetic;
  equipped: boolean;
  action: Action;
  onHover(): void;
}

function Foot({ equipped, busy }: { equipped: boolean; busy: boolean }) {
  if (busy) return <Spinner />;
  if (!equipped) return <Badge>Equip</Badge>;
  return (
    <>
      <Badge tone="accent" className="locker-at-rest">
        Equipped
      </Badge>
      <Badge tone="bad" className="locker-pointed">
        Remove
      </Badge>
    </>
  );
}

export function OwnedCard({ item, equipped, action, onHover }: OwnedCardProps) {
  const busy = action.isBusy(item.id);

  function press() {
    if (isEmote(item)) toast(item.name, "It's in your emote wheel: press B in game.");
    else if (!busy) void action.run("Couldn't save", () => toggleEquipped(item), item.id);
  }

  return (
    <CosmeticCard
      c={item}
      className={classes(equipped && "locker-equipped")}
      footer={<Foot equipped={equipped} busy={busy} />}
      onMouseEnter={onHover}
      onClick={press}
    >
      {equipped && (
        <span className="locker-band">
          <Check size={12} strokeWidth={3} />
          Equipped
        </span>
      )}
    </CosmeticCard>
  );
}
