import { Check } from "lucide-react";
import { memo, useState } from "react";
import type { Screenshot } from "@/bridge";
import { Badge, classes, Picture } from "@/ui";
import { takenAt } from "./gallery";
import { useThumbnail } from "./thumbnails";

interface TileProps {
  shot: Screenshot;
  delayMs: number;
  /** Undefined outside select mode. */
  selected?: boolean;
  onPick(id: string): void;
}

/** Memoised: a gallery has hundreds, and a click changes one. */
export const Tile = memo(function Tile({ shot, delayMs, selected, onPick }: TileProps) {
  const thumbnail = useThumbnail(shot);
  // The tile's own background shows only until its picture covers it: painting both cost a scrolled frame a tenth.
  const [loaded, setLoaded] = useState<string>();
  const shown = thumbnail !== undefined && loaded === thumbnail;
  return (
    <button
      type="button"
      className={classes("shots-tile", shown && "is-shown", shown && thumbnail === shot.url && "is-full-size")}
      style={{ animationDelay: `${delayMs}ms` }}
      aria-label={shot.name}
      aria-pressed={selected}
      data-no-i18n
      onClick={() => onPick(shot.id)}
    >
      <Picture decoding="async" src={thumbnail} draggable={false} onLoad={() => setLoaded(thumbnail)} />
      {selected !== undefined && (
        <span className="shots-check">{selected && <Check size={14} strokeWidth={3.5} />}</span>
      )}
      <span className="shots-caption">
        {takenAt(shot)}
        <Badge>{shot.version}</Badge>
      </span>
    </button>
  );
});
