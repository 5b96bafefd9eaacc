import type { LucideIcon } from "lucide-react";
import { useState, type CSSProperties, type ReactNode } from "react";
import { formatSize } from "@/lib";
import { Card, classes, Picture, Row, Skeleton } from "@/ui";

const ROW_HEIGHT = 74;
const ROW_DELAY_MS = 30;

/** The style that lets the items of a list come in one after another, up to the `lastInTurn`th. */
export function entrance(index: number, delayMs: number, lastInTurn = 10): CSSProperties {
  return { animation: `rise-in 0.3s var(--ease) ${Math.min(index, lastInTurn - 1) * delayMs}ms backwards` };
}

interface ContentListProps<T> {
  /** Undefined while loading. */
  items: T[] | undefined;
  /** Shown in a card in place of an empty list. */
  empty?: ReactNode;
  skeletonHeight?: number;
  children(item: T, index: number): ReactNode;
}

export function ContentList<T>({ items, empty, skeletonHeight = ROW_HEIGHT, children }: ContentListProps<T>) {
  if (items?.length === 0) return <Card>{empty}</Card>;
  return (
    <div className="content-list">{items ? items.map(children) : <Skeleton count={3} height={skeletonHeight} />}</div>
  );
}

interface ContentIconProps {
  src?: string | null;
  /** Stands in for a missing or broken picture. */
  placeholder: LucideIcon;
  title?: string;
  pixelated?: boolean;
}

export function ContentIcon({ src, placeholder: Placeholder, title, pixelated }: ContentIconProps) {
  const [broken, setBroken] = useState<string>();
  const placeholder = <Placeholder strokeWidth={1.6} />;
  return (
    <span className={classes("content-icon", pixelated && "pixelated")} title={title} data-no-i18n>
      {src && src !== broken ? (
        <Picture src={src} fallback={placeholder} loading="lazy" draggable={false} onError={() => setBroken(src)} />
      ) : (
        placeholder
      )}
    </span>
  );
}

interface ContentRowProps {
  index: number;
  icon: ReactNode;
  name: string;
  /** What follows the name: a version, badges. */
  tags?: ReactNode;
  hint: ReactNode;
  size?: number;
  className?: string;
  /** Names the row for a page that looks for it, such as a mod's file. */
  item?: string;
  /** The row's controls. */
  children: ReactNode;
}

export function ContentRow({ index, icon, name, tags, hint, size, className, item, children }: ContentRowProps) {
  const title = (
    <>
      <span className="ellipsis" data-no-i18n>
        {name}
      </span>
      {tags}
    </>
  );
  return (
    <Row
      role="group"
      aria-label={name}
      data-item={item}
      className={classes("content-row", className)}
      style={entrance(index, ROW_DELAY_MS)}
      lead={icon}
      title={title}
      hint={hint}
    >
      {size !== undefined && <span className="muted content-size">{formatSize(size)}</span>}
      {children}
    </Row>
  );
}
