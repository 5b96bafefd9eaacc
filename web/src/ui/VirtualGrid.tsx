import {
  Fragment,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type FocusEvent,
  type ReactNode,
  type RefObject,
} from "react";
import { classes } from "./classes";
import { gridSlots, type GridSlot } from "./gridSlots";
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
}

function useSettled() {
  const [settled, setSettled] = useState(false);
  useLayoutEffect(() => {
    const timer = setTimeout(() => setSettled(true), SETTLE_MS);
    return () => clearTimeout(timer);
  }, []);
  return settled;
}

/** The element of the grid's direct child that holds `node`, if any. */
function childHolding(grid: HTMLElement, node: Node): Element | undefined {
  for (let child: Node | null = node; child; child = child.parentNode) {
    if (child.parentNode === grid) return child instanceof Element ? child : undefined;
  }
  return undefined;
}

/**
 * The key of the item that last held the focus, which stays mounted when scrolled away so that the focus is not
 * lost; it is let go when the focus moves elsewhere in the page.
 */
function useFocusedKey(
  grid: RefObject<HTMLElement | null>,
  slots: RefObject<GridSlot[]>,
  key: (item: number) => string | undefined,
) {
  const [focused, setFocused] = useState<string>();
  const onFocus = (event: FocusEvent) => {
    const element = grid.current;
    const child = element && childHolding(element, event.target);
    const slot = child && slots.current[[...element.children].indexOf(child)];
    if (slot && "item" in slot) setFocused(key(slot.item));
  };
  const onBlur = (event: FocusEvent) => {
    const next = event.relatedTarget;
    if (next && !grid.current?.contains(next)) setFocused(undefined);
  };
  return { focused, onFocus, onBlur };
}

/**
 * Whether the kept item stands in its place: once the grid has been measured, or at once where nothing is laid out
 * to measure (a hidden grid, or a test without layout). Before the first measure it only follows the first items.
 */
function keptInPlace(grid: HTMLElement, measured: boolean) {
  return measured || (grid.firstElementChild?.getBoundingClientRect().height ?? 0) === 0;
}

/** Hands the kept item's element over once it stands in its place. */
function useKept(
  grid: RefObject<HTMLElement | null>,
  slots: RefObject<GridSlot[]>,
  measured: boolean,
  keep: number | undefined,
  onKept: ((element: HTMLElement) => void) | undefined,
) {
  // Only a new item to keep, or the first measure, hands it over again; scrolling does not.
  useEffect(() => {
    const element = grid.current;
    if (keep === undefined || !onKept || !element || !keptInPlace(element, measured)) return;
    const position = slots.current.findIndex((slot) => "item" in slot && slot.item === keep);
    const kept = element.children[position];
    if (kept instanceof HTMLElement) onKept(kept);
  }, [grid, slots, keep, onKept, measured]);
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
export function VirtualGrid<T>({ items, className, keyOf, children, after, keep, onKept }: VirtualGridProps<T>) {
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
  const { slots, padTop, padBottom } = gridSlots(window, items.length, [focusedIndex, keep ?? -1]);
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
