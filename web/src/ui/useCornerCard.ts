import { useEffect, useLayoutEffect, useState, type RefObject } from "react";
import { placeStack, type Box, type Room } from "./toastPlacement";

/** The cards that stand in the window's lower left corner, beside the rail. */
const cards = new Set<HTMLElement>();

/** The toast stack, and who wants to know whether it found a spot. */
let stack: HTMLElement | undefined;
let onPlaced: (placed: boolean) => void = () => {};

/** What a player may press in a dialog. */
const CONTROLS = "button, input, select, textarea, a[href], [role='button'], [role='switch'], [role='tab']";
/** A dialog that covers this much of the window is a page of its own: only its controls are kept clear. */
const PAGE_SHARE = 0.8;

/** From its layout, not from its box on screen, which an entrance animation moves. */
function boxOf(card: HTMLElement): Box {
  const bottom = parseFloat(getComputedStyle(card).bottom) || 0;
  const top = innerHeight - bottom - card.offsetHeight;
  return { left: card.offsetLeft, right: card.offsetLeft + card.offsetWidth, top, bottom: innerHeight - bottom };
}

const isShown = (box: DOMRect) => box.width > 0 && box.height > 0;

/** A floating dialog whole, as the toasts would cover its words too; of the setup wizard, its controls. */
function dialogBoxes(dialog: HTMLElement): Box[] {
  const box = dialog.getBoundingClientRect();
  if (box.width < innerWidth * PAGE_SHARE || box.height < innerHeight * PAGE_SHARE) return isShown(box) ? [box] : [];
  return [...dialog.querySelectorAll<HTMLElement>(CONTROLS)]
    .map((control) => control.getBoundingClientRect())
    .filter(isShown);
}

function controlBoxes(): Box[] {
  const dialogs = [...document.querySelectorAll<HTMLElement>("[aria-modal]")];
  return dialogs.filter((dialog) => !stack?.contains(dialog)).flatMap(dialogBoxes);
}

function measureRoom(): Room {
  return {
    width: innerWidth,
    height: innerHeight,
    pageLeft: document.querySelector(".rail")?.getBoundingClientRect().right ?? 0,
    pageTop: document.querySelector(".titlebar")?.getBoundingClientRect().bottom ?? 0,
    cards: [...cards].map(boxOf),
    controls: controlBoxes(),
  };
}

/**
 * The toasts share the page's lower left corner with its cards, and stand clear of the rail. Over a dialog they
 * move to a corner where they cover none of its controls, and wait while there is none.
 */
export function placeToasts() {
  if (!stack) return;
  const width = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--toasts-width")) || 0;
  const spot = placeStack(measureRoom(), width, stack.offsetHeight);
  if (spot) {
    const root = document.documentElement.style;
    root.setProperty("--toasts-left", `${spot.left}px`);
    root.setProperty("--toasts-bottom", `${spot.bottom}px`);
  }
  onPlaced(spot !== undefined);
}

/** For a card that stands in the lower left corner while it is mounted. */
export function useCornerCard(ref: RefObject<HTMLElement | null>) {
  useEffect(() => {
    const card = ref.current;
    if (!card) return;
    cards.add(card);
    const observer = new ResizeObserver(placeToasts);
    observer.observe(card);
    addEventListener("resize", placeToasts);
    placeToasts();
    return () => {
      observer.disconnect();
      removeEventListener("resize", placeToasts);
      cards.delete(card);
      placeToasts();
    };
  }, [ref]);
}

/**
 * For the toast stack: keeps it placed while it shows anything, also as dialogs open, close and change. Answers
 * whether it has a spot; without one, it must wait.
 */
export function useToastStack(ref: RefObject<HTMLElement | null>, showing: boolean) {
  const [placed, setPlaced] = useState(true);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element || !showing) return;
    stack = element;
    onPlaced = setPlaced;
    let frame = 0;
    const later = () => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(placeToasts);
    };
    const changes = new MutationObserver(later);
    changes.observe(document.body, { childList: true, subtree: true });
    const sizes = new ResizeObserver(later);
    sizes.observe(element);
    addEventListener("resize", later);
    placeToasts();
    return () => {
      cancelAnimationFrame(frame);
      changes.disconnect();
      sizes.disconnect();
      removeEventListener("resize", later);
      stack = undefined;
      onPlaced = () => {};
      setPlaced(true);
    };
  }, [ref, showing]);
  return placed;
}
