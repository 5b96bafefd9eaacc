import { useEffect, useLayoutEffect, useState, type RefObject } from "react";
import { placeStack, type Box, type Room } from "./toastPlacement";

/** The cards that stand in the window's lower left corner, beside the rail. */
const cards = new Set<HTMLElement>();

/** The toast stack, and who wants to know whether it found a spot. */
let stack: HTMLElement | undefined;
let onPlaced: (placed: boolean) => void = () => {};

/** What a player may press in a dialog. */
const CONTROLS = "button, input, select, textarea, a[href], [role='button'], [role='switch'], [role='tab']";
/** A dialog that covers this much of the window is a page of its own: its controls and its work are kept clear. */
const PAGE_SHARE = 0.8;
/** What the player works on or is asked to check, whatever its size: a drawing, a summary, a step's heading. */
const WORK = "canvas, .setup-summary, .setup-head, .modal-head";
/**
 * The parts of a page that a player reads one by one: its rows, and its cards that are named after what they show (a
 * version, a server, a mod), as a panel such as the Friends list is not. Of those that hold others, only the others.
 */
const ITEMS =
  ":is(.card[aria-label], .card[aria-labelledby], .tile[aria-label], .tile[aria-labelledby], .row):not(:has(.card, .row))";
/** What tells a page's player where they are and what comes next: its heading, its tabs and its main action. */
const PAGE_PARTS = ".page-head, [role='tablist'], .btn.primary";
/** A card as large as this holds a page's parts rather than being one of them: its buttons are kept clear instead. */
const ITEM_SHARE = 0.25;

/** From its layout, not from its box on screen, which an entrance animation moves. */
function boxOf(card: HTMLElement): Box {
  const bottom = parseFloat(getComputedStyle(card).bottom) || 0;
  const top = innerHeight - bottom - card.offsetHeight;
  return { left: card.offsetLeft, right: card.offsetLeft + card.offsetWidth, top, bottom: innerHeight - bottom };
}

const isShown = (box: DOMRect) => box.width > 0 && box.height > 0;

const isItemSized = (box: DOMRect) => box.width * box.height < innerWidth * innerHeight * ITEM_SHARE;

/** The boxes on screen of what matches `selector` in `within`; with `items`, of those that are page parts. */
function boxesOf(within: ParentNode, selector: string, items = false): Box[] {
  return [...within.querySelectorAll<HTMLElement>(selector)]
    .map((element) => element.getBoundingClientRect())
    .filter((box) => isShown(box) && (!items || isItemSized(box)));
}

/** What the player works on in `within`: its drawings, summaries and headings, and its cards and rows. */
function workBoxes(within: ParentNode): Box[] {
  return [...boxesOf(within, WORK), ...boxesOf(within, ITEMS, true)];
}

/** A floating dialog whole, as the toasts would cover its words too; of one as large as a page, its controls and work. */
function dialogBoxes(dialog: HTMLElement): Box[] {
  const box = dialog.getBoundingClientRect();
  if (box.width < innerWidth * PAGE_SHARE || box.height < innerHeight * PAGE_SHARE) return isShown(box) ? [box] : [];
  return [...boxesOf(dialog, CONTROLS), ...workBoxes(dialog)];
}

/** Of the open dialogs, what they offer; with none open, the work on the page, its heading, tabs and main action. */
function controlBoxes(): Box[] {
  const dialogs = [...document.querySelectorAll<HTMLElement>("[aria-modal]")].filter(
    (dialog) => !stack?.contains(dialog),
  );
  if (dialogs.length > 0) return dialogs.flatMap(dialogBoxes);
  const page = document.querySelector(".page-area");
  return page ? [...workBoxes(page), ...boxesOf(page, PAGE_PARTS)] : [];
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
