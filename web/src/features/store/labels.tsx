import { Coins, Sparkles } from "lucide-react";
import { formatCount, type Cosmetic, type Rarity } from "@/service";
import { Badge } from "@/ui";
import { CATEGORY_LABELS, isEmote, priceForPlayer, RARITY_LABELS } from "./vocabulary";

/** An amount of coins. `usual` is struck through beside it when it is more. */
export function Price({ coins, usual = coins }: { coins: number; usual?: number }) {
  return (
    <span className="cos-price">
      <Coins size={14} />
      {formatCount(coins)}
      {usual > coins && <s>{formatCount(usual)}</s>}
    </span>
  );
}

export function PlayerPrice({ item }: { item: Cosmetic }) {
  return <Price coins={priceForPlayer(item)} usual={item.price} />;
}

export function RarityLabel({ rarity }: { rarity: Rarity }) {
  return <span className={`rarity ${rarity}`}>{RARITY_LABELS[rarity]}</span>;
}

export function RarityAndCategory({ item }: { item: Cosmetic }) {
  return (
    <>
      <RarityLabel rarity={item.rarity} />
      <span className="muted">·</span>
      <span className="muted">{CATEGORY_LABELS[item.category]}</span>
    </>
  );
}

export function AnimatedBadge({ item }: { item: Cosmetic }) {
  if (!item.animated || isEmote(item)) return null;
  return (
    <Badge>
      <Sparkles size={10} />
      Animated
    </Badge>
  );
}

export function PlusPill() {
  return <span className="cos-plus">Orvel+</span>;
}
