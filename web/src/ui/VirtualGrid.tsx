import { Fragment, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { classes } from "./classes";
import { gridSlots, type GridSlot } from "./gridSlots";
import { useFocusedKey, useKept } from "./gridHolds";
import { useGridWindow, type GridWindow } from "./useGridWindow";

/** After this the entrance animation is over and items scrolled into view just appear. */
const SETTLE_MS = 900;

interface VirtualGridProps<T> {
  items: readonly T[];
  /** The grid's own class: it sets the columns and the gaps, as for any CSS grid. */
  className: string;
  keyOf(item: T): string;
  /** Renders one element for an item. */
  children(item: T, index: number): ReactNode;
  /** Shown after the items, across the whole width (an empty state, for example). */
  after?: ReactNode;
  /** An item that stays mounted wherever the view is, such as one about to be shown to the player. */
  keep?: number;
  /** Given the kept item's element once it stands in its place, each time `keep` or this callback changes. */
  onKept?(element: HTMLElement): void;
  /** How many items to mount before the grid is measured: fewer where each is costly and the first rows few. */
  firstItems?: number;
}

function useSettled() {
  const [settled, setSettled] = useState(false);
  useLayoutEffect(() => {
    const timer = setTimeout(() => setSettled(true), SETTLE_MS);
    return () => clearTimeout(timer);
  }, []);
  return settled;
}

function Skipped({ rows, window }: { rows: number; window: GridWindow | null }) {
  const height = window ? rows * window.stride - window.gap : 0;
  return <div aria-hidden style={{ gridColumn: "1 / -1", height }} />;
}

/**
 * A CSS grid that mounts only the rows near the visible part of its scrolling ancestor, with padding standing in for
 * the rest. Every row must have the height of the first. The item that holds the focus, and the one to `keep`, stay
 * mounted in their places wherever the view is.
 */
export function VirtualGrid<T>({
  items,
  className,
  keyOf,
  children,
  after,
  keep,
  onKept,
  firstItems,
}: VirtualGridProps<T>) {
  const grid = useRef<HTMLDivElement>(null);
  const shownSlots = useRef<GridSlot[]>([]);
  const window = useGridWindow(grid, items.length);
  const settled = useSettled();
  const keyAt = (index: number) => {
    const item = items[index];
    return item === undefined ? undefined : keyOf(item);
  };
  const { focused, onFocus, onBlur } = useFocusedKey(grid, shownSlots, keyAt);
  const focusedIndex = focused === undefined ? -1 : items.findIndex((item) => keyOf(item) === focused);
  const { slots, padTop, padBottom } = gridSlots(window, items.length, [focusedIndex, keep ?? -1], firstItems);
  useLayoutEffect(() => {
    shownSlots.current = slots;
  });
  useKept(grid, shownSlots, window !== null, keep, onKept);

  const style = padTop === undefined ? undefined : { paddingTop: padTop, paddingBottom: padBottom };
  return (
    <div
      ref={grid}
      className={classes("virtual-grid", className)}
      style={style}
      data-settled={settled || undefined}
      onFocus={onFocus}
      onBlur={onBlur}
    >
      {slots.map((slot, position) => {
        if (!("item" in slot))
          return <Skipped key={`\u0000skipped-${position}`} rows={slot.skippedRows} window={window} />;
        const item = items[slot.item] as T;
        return <Fragment key={keyOf(item)}>{children(item, slot.item)}</Fragment>;
      })}
      {after}
    </div>
  );
}
