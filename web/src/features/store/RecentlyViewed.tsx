import { History } from "lucide-react";
import type { Cosmetic } from "@/service";
import { Picture } from "@/ui";
import { recentlyViewedIds } from "./remembered";

const FEWEST = 2;
const MOST = 6;

export function RecentlyViewed({ catalog, onOpen }: { catalog: Cosmetic[]; onOpen(item: Cosmetic): void }) {
  const items = recentlyViewedIds().flatMap((id) => catalog.find((item) => item.id === id) ?? []);
  if (items.length < FEWEST) return null;
  return (
    <section className="store-section">
      <header>
        <History size={17} />
        <h2>Recently viewed</h2>
      </header>
      <div className="recent-items">
        {items.slice(0, MOST).map((item) => (
          <button
            key={item.id}
            type="button"
            className={`card recent-item r-${item.rarity}`}
            title={item.name}
            data-no-i18n
            onClick={() => onOpen(item)}
          >
            <Picture src={item.preview} />
            <b className="ellipsis">{item.name}</b>
          </button>
        ))}
      </div>
    </section>
  );
}
