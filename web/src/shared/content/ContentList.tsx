import type { LucideIcon } from "lucide-react";
import { Fragment, useState, type CSSProperties, type ReactNode } from "react";
import { named } from "@/i18n";
import { formatSize } from "@/lib";
import { Card, classes, Picture, Row, Skeleton, VirtualGrid } from "@/ui";

const ROW_HEIGHT = 74;
const ROW_DELAY_MS = 30;

function entranceDelayMs(index: number, delayMs: number, lastInTurn = 10) {
  return Math.min(index, lastInTurn - 1) * delayMs;
}

/** The style that lets the items of a list come in one after another, up to the `lastInTurn`th. */
export function entrance(index: number, delayMs: number, lastInTurn = 10): CSSProperties {
  return { animation: `rise-in 0.3s var(--ease) ${entranceDelayMs(index, delayMs, lastInTurn)}ms backwards` };
}

interface ContentListProps<T> {
  /** Undefined while loading. */
  items: T[] | undefined;
  /** Shown in a card in place of an empty list. */
  empty?: ReactNode;
  skeletonHeight?: number;
  keyOf(item: T): string;
  /** Mounts every row, for a short list that scrolls by itself; a list in the page mounts the rows near the view. */
  mountAll?: boolean;
  /** A row that stays mounted wherever the view is, and what is done with it once it is in its place. */
  keep?: number;
  onKept?(row: HTMLElement): void;
  children(item: T, index: number): ReactNode;
}

export function ContentList<T>(props: ContentListProps<T>) {
  const { items, empty, skeletonHeight = ROW_HEIGHT, keyOf, mountAll, keep, onKept, children } = props;
  if (items?.length === 0) return <Card>{empty}</Card>;
  if (!items) {
    return (
      <div className="content-list">
        <Skeleton count={3} height={skeletonHeight} />
      </div>
    );
  }
  if (!mountAll) {
    return (
      <VirtualGrid className="content-list" items={items} keyOf={keyOf} keep={keep} onKept={onKept}>
        {children}
      </VirtualGrid>
    );
  }
  return (
    <div className="content-list">
      {items.map((item, index) => (
        <Fragment key={keyOf(item)}>{children(item, index)}</Fragment>
      ))}
    </div>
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
  /** The row's controls. */
  children: ReactNode;
}

export function ContentRow({ index, icon, name, tags, hint, size, className, children }: ContentRowProps) {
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
      aria-label={named(name)}
      className={classes("content-row", className)}
      style={{ animationDelay: `${entranceDelayMs(index, ROW_DELAY_MS)}ms` }}
      lead={icon}
      title={title}
      hint={hint}
    >
      {size !== undefined && <span className="muted content-size">{formatSize(size)}</span>}
      {children}
    </Row>
  );
}
