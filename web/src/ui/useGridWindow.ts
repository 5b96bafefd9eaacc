import { useLayoutEffect, useRef, useState, type RefObject } from "react";
import { sameFields } from "@/lib";

/** Rows mounted above and below the visible ones, so a quick scroll finds them painted. */
const OVERSCAN_ROWS = 2;

/** Which rows of a grid are near the view, and the padding that stands in for the others. */
export interface GridWindow {
  columns: number;
  firstRow: number;
  /** One past the last mounted row. */
  endRow: number;
  padTop: number;
  padBottom: number;
  /** A row's height and the gap below it. */
  stride: number;
  gap: number;
}

/** The nearest ancestor that scrolls, or the document. */
export function scrollerOf(element: HTMLElement): HTMLElement {
  for (let node = element.parentElement; node; node = node.parentElement) {
    if (/(auto|scroll)/.test(getComputedStyle(node).overflowY)) return node;
  }
  return document.documentElement;
}

function columnsOf(style: CSSStyleDeclaration) {
  return style.gridTemplateColumns.split(" ").filter(Boolean).length;
}

interface RowMetrics {
  columns: number;
  /** A row's height and the gap below it. */
  stride: number;
  gap: number;
}

/** Null while the grid has nothing laid out to measure: hidden, empty, or in a test without layout. */
function rowMetrics(grid: HTMLElement): RowMetrics | null {
  const rowHeight = grid.firstElementChild?.getBoundingClientRect().height ?? 0;
  if (rowHeight === 0) return null;
  const style = getComputedStyle(grid);
  const gap = parseFloat(style.rowGap) || 0;
  return { columns: Math.max(1, columnsOf(style)), stride: rowHeight + gap, gap };
}

function windowOf(grid: HTMLElement, { columns, stride, gap }: RowMetrics, count: number): GridWindow {
  const rows = Math.ceil(count / columns);
  const scroller = scrollerOf(grid);
  const view = scroller.getBoundingClientRect();
  const top = grid.getBoundingClientRect().top;
  const viewTop = Math.max(view.top, 0) - top;
  const viewBottom = Math.min(view.top + scroller.clientHeight, window.innerHeight) - top;
  const firstRow = Math.min(rows, Math.max(0, Math.floor(viewTop / stride) - OVERSCAN_ROWS));
  const endRow = Math.min(rows, Math.max(firstRow, Math.ceil(viewBottom / stride) + OVERSCAN_ROWS));
  const padBottom = (rows - endRow) * stride;
  return { columns, firstRow, endRow, padTop: firstRow * stride, padBottom, stride, gap };
}

/** What decides the rows mounted and the padding around them. */
const WINDOW_FIELDS = ["columns", "firstRow", "endRow", "padBottom", "stride", "gap"] as const;

function sameWindow(a: GridWindow | null, b: GridWindow | null) {
  if (!a || !b) return a === b;
  return sameFields(a, b, WINDOW_FIELDS);
}

/** Follows the scrolling and the size of a grid's view; see `VirtualGrid`. */
export function useGridWindow(grid: RefObject<HTMLElement | null>, count: number) {
  const [current, setCurrent] = useState<GridWindow | null>(null);
  const metrics = useRef<RowMetrics | null>(null);
  // Compared before the state is set: an update to an equal window could still render the grid once more, and a
  // scroll asks one every frame. The gallery's grid rendered at 239 of 240 scrolled frames; now at the 144 that change
  // its first or last row.
  const shown = useRef<GridWindow | null>(null);

  useLayoutEffect(() => {
    const element = grid.current;
    if (!element) return;
    let frame = 0;
    const update = () => {
      frame = 0;
      metrics.current = rowMetrics(element) ?? metrics.current;
      if (!element.isConnected || element.offsetParent === null) return;
      const next = metrics.current && count > 0 ? windowOf(element, metrics.current, count) : null;
      if (sameWindow(shown.current, next)) return;
      shown.current = next;
      setCurrent(next);
    };
    const schedule = () => {
      if (!frame) frame = requestAnimationFrame(update);
    };
    const scroller = scrollerOf(element);
    const sizes = new ResizeObserver(schedule);
    sizes.observe(element);
    sizes.observe(scroller);
    scroller.addEventListener("scroll", schedule, { passive: true });
    update();
    return () => {
      cancelAnimationFrame(frame);
      sizes.disconnect();
      scroller.removeEventListener("scroll", schedule);
    };
  }, [grid, count]);

  return current;
}
