import { useEffect, type RefObject } from "react";

/** How far each card in the window's lower left corner reaches up from the window's bottom edge. */
const reaches = new Map<HTMLElement, number>();

/** The toasts share that corner, and stand above its cards instead of hiding their buttons. */
function publish() {
  const highest = Math.max(0, ...reaches.values());
  document.documentElement.style.setProperty("--corner-cards", `${highest}px`);
}

/** From its layout, not from its box on screen, which an entrance animation moves. */
function reachOf(card: HTMLElement): number {
  return (parseFloat(getComputedStyle(card).bottom) || 0) + card.offsetHeight;
}

/** For a card that stands in the lower left corner while it is mounted. */
export function useCornerCard(ref: RefObject<HTMLElement | null>) {
  useEffect(() => {
    const card = ref.current;
    if (!card) return;
    const measure = () => {
      reaches.set(card, reachOf(card));
      publish();
    };
    const observer = new ResizeObserver(measure);
    observer.observe(card);
    measure();
    return () => {
      observer.disconnect();
      reaches.delete(card);
      publish();
    };
  }, [ref]);
}
