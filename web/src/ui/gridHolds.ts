// What a virtual grid keeps mounted wherever the view is: the item that holds the focus, and one that the page asks for.
import { useEffect, useState, type FocusEvent, type RefObject } from "react";
import type { GridSlot } from "./gridSlots";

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
export function useFocusedKey(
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
export function useKept(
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
