import { ChevronLeft, ChevronRight } from "lucide-react";
import { useEffect, useState } from "react";
import { SkinStage, useSkinUrl } from "@/shared/stage";
import { SECOND } from "@/lib";
import { formatCount } from "@/service";
import { useMotionAllowed } from "@/state";
import type { Cosmetic } from "@/service";
import { Button, classes, IconButton } from "@/ui";
import { Price, RarityAndCategory } from "./labels";
import { emoteOf, isEmote, isWornBehind, tryOn } from "./vocabulary";

const TURN_MS = 7 * SECOND;

export function FeaturedBanner({ items, onOpen }: { items: Cosmetic[]; onOpen(item: Cosmetic): void }) {
  const skin = useSkinUrl();
  const [turns, setTurns] = useState(0);
  const count = items.length;
  // Turning by itself is motion too: it waits while motion is reduced and while nobody is there to see it.
  const turning = useMotionAllowed() && count > 1;

  useEffect(() => {
    if (!turning) return;
    const timer = setInterval(() => setTurns((before) => before + 1), TURN_MS);
    return () => clearInterval(timer);
  }, [turning]);

  const item = items.at(turns % count);
  if (!item) return null;
  return (
    <section className={`banner r-${item.rarity}`}>
      <div className="banner-text">
        <div className="eyebrow">Featured</div>
        <h2 data-no-i18n>{item.name}</h2>
        <p>{item.description}</p>
        <div className="inline">
          <Button
            variant="primary"
            aria-label={item.owned ? `View ${item.name}` : `View ${item.name}, ${formatCount(item.price)} coins`}
            onClick={() => onOpen(item)}
          >
            {item.owned ? "View" : <Price coins={item.price} />}
          </Button>
          <RarityAndCategory item={item} />
        </div>
      </div>
      {count > 1 && (
        <div className="banner-pager">
          <IconButton icon={ChevronLeft} label="Previous" size="xs" onClick={() => setTurns(turns - 1)} />
          {items.map((other) => (
            <span key={other.id} className={classes("banner-dot", other === item && "on")} />
          ))}
          <IconButton icon={ChevronRight} label="Next" size="xs" onClick={() => setTurns(turns + 1)} />
        </div>
      )}
      <SkinStage
        subject={item.id}
        className="banner-stage"
        skin={skin}
        cosmetics={tryOn([], item)}
        upcoming={items.flatMap((other) => tryOn([], other))}
        emote={emoteOf(item)}
        spin={isEmote(item) ? 0 : 14}
        yaw={isWornBehind(item) ? 200 : 30}
        zoom={0.72}
      />
    </section>
  );
}
