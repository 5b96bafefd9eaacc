import { Coins } from "lucide-react";
import { formatCount, formatPrice, type CoinPackage } from "@/service";
import { Badge, classes } from "@/ui";

interface PackageCardProps {
  offer: CoinPackage;
  position: number;
  selected: boolean;
  onSelect(): void;
}

function CoinStack({ height }: { height: number }) {
  return (
    <span className="coins-stack" aria-hidden>
      {Array.from({ length: height }, (_, level) => (
        <Coins key={level} size={28} style={{ translate: `${(level % 2) * 7 - 3}px ${-6 * level}px` }} />
      ))}
    </span>
  );
}

export function PackageCard({ offer, position, selected, onSelect }: PackageCardProps) {
  return (
    <button
      type="button"
      role="radio"
      aria-checked={selected}
      className={classes("coins-package option-card", selected && "selected")}
      onClick={onSelect}
    >
      {offer.highlight && <span className="coins-ribbon">Most popular</span>}
      <CoinStack height={position + 2} />
      <strong>{formatCount(offer.coins + offer.bonus)}</strong>
      <span className="muted">{offer.name}</span>
      {offer.bonus > 0 ? <Badge tone="ok">{`+${formatCount(offer.bonus)} bonus`}</Badge> : <Badge>No bonus</Badge>}
      <b>{formatPrice(offer.priceCents, offer.currency)}</b>
    </button>
  );
}
