import { useEffect, type RefObject } from "react";

const EDGE_PX = 16;
const GAP_PX = 12;

/** The cards that stand in the window's lower left corner, beside the rail. */
const cards = new Set<HTMLElement>();

/** From its layout, not from its box on screen, which an entrance animation moves. */
function boxOf(card: HTMLElement) {
  const bottom = parseFloat(getComputedStyle(card).bottom) || 0;
  return { left: card.offsetLeft, right: card.offsetLeft + card.offsetWidth, reach: bottom + card.offsetHeight };
}

/**
 * The toasts share that corner. Beside its cards where the window is wide enough; above them where it is not, which
 * in a short window would cover the page's middle, the play button among it.
 */
function placeToasts() {
  const root = document.documentElement.style;
  const boxes = [...cards].map(boxOf);
  let left = EDGE_PX;
  let bottom = EDGE_PX;
  if (boxes.length > 0) {
    const right = Math.max(...boxes.map((box) => box.right));
    const width = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--toasts-width")) || 0;
    if (right + GAP_PX + width + EDGE_PX <= innerWidth) {
      left = right + GAP_PX;
    } else {
      left = Math.min(...boxes.map((box) => box.left));
      bottom = Math.max(...boxes.map((box) => box.reach)) + GAP_PX;
    }
  }
  root.setProperty("--toasts-left", `${left}px`);
  root.setProperty("--toasts-bottom", `${bottom}px`);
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
