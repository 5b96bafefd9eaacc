import { Fragment, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { classes } from "./classes";
import { useGridWindow, type GridWindow } from "./useGridWindow";

/** Rendered before the grid has been measured, so the first screen paints at once. */
const FIRST_ITEMS = 24;
/** After this the entrance animation is over and items scrolled into view just appear. */
const SETTLE_MS = 900;

interface VirtualGridProps<T> {
  items: readonly T[];
  /** The grid's own class: it sets the columns and the gaps, as for any CSS grid. */
  className: string;
  keyOf(item: T): string;
  children(item: T, index: number): ReactNode;
  /** Shown after the items, across the whole width (an empty state, for example). */
  after?: ReactNode;
}

function useSettled() {
  const [settled, setSettled] = useState(false);
  useLayoutEffect(() => {
    const timer = setTimeout(() => setSettled(true), SETTLE_MS);
    return () => clearTimeout(timer);
  }, []);
  return settled;
}

function visibleRange(window: GridWindow | null, count: number) {
  if (!window) return { first: 0, last: Math.min(count, FIRST_ITEMS) };
  return { first: window.firstRow * window.columns, last: Math.min(count, window.endRow * window.columns) };
}

/**
 * A CSS grid that mounts only the rows near the visible part of its scrolling ancestor, with
 * padding standing in for the rest. Every row must have the height of the first.
 */
export function VirtualGrid<T>({ items, className, keyOf, children, after }: VirtualGridProps<T>) {
  const grid = useRef<HTMLDivElement>(null);
  const window = useGridWindow(grid, items.length);
  const settled = useSettled();
  const { first, last } = visibleRange(window, items.length);
  const style = window ? { paddingTop: window.padTop, paddingBottom: window.padBottom } : undefined;
  return (
    <div ref={grid} className={classes("virtual-grid", className)} style={style} data-settled={settled || undefined}>
      {items.slice(first, last).map((item, offset) => (
        <Fragment key={keyOf(item)}>{children(item, first + offset)}</Fragment>
      ))}
      {after}
    </div>
  );
}
