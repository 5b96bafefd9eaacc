import { Check } from "lucide-react";
import type { ComponentProps, ReactNode } from "react";
import type { Cosmetic } from "@/service";
import { Badge, classes, Picture } from "@/ui";
import { AnimatedBadge, PlayerPrice, PlusPill, RarityLabel } from "./labels";
import "./card.css";

function Offer({ item }: { item: Cosmetic }) {
  if (item.owned) {
    return (
      <span className="cos-owned">
        <Check size={14} />
        In your locker
      </span>
    );
  }
  if (item.plusOnly) return <PlusPill />;
  return item.purchasable ? <PlayerPrice item={item} /> : <Badge>Exclusive</Badge>;
}

interface CosmeticCardProps extends ComponentProps<"button"> {
  c: Cosmetic;
  /** Shown in place of the price. */
  footer?: ReactNode;
}

/** Its children lie over the picture. */
export function CosmeticCard({ c, footer, className, children, ...rest }: CosmeticCardProps) {
  return (
    <button type="button" className={classes("cos-card tile", `r-${c.rarity}`, className)} {...rest}>
      <span className="cos-picture">
        <Picture src={c.preview} loading="lazy" draggable={false} />
        <span className="cos-badges">
          {c.isNew && <Badge tone="accent">New</Badge>}
          <AnimatedBadge item={c} />
        </span>
        {children}
      </span>
      <b className="cos-name ellipsis" data-no-i18n>
        {c.name}
      </b>
      <span className="cos-foot">
        <RarityLabel rarity={c.rarity} />
        {footer ?? <Offer item={c} />}
      </span>
    </button>
  );
}
