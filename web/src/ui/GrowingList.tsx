import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { scrollerOf } from "./useGridWindow";

/** How near the view, in pixels, the end of what is shown may come before more is shown. */
const AHEAD_PX = 1200;

function nearsTheView(end: HTMLElement): boolean {
  const view = scrollerOf(end).getBoundingClientRect();
  return end.getBoundingClientRect().top < Math.min(view.bottom, window.innerHeight) + AHEAD_PX;
}

/**
 * How many of a long list's `total` items to mount: `batch` at first, and another each time the element `end`, which
 * goes after the last one shown, comes near the view of its scrolling ancestor. `end` is null once all are shown.
 */
export function useGrowingCount(total: number, batch: number): { count: number; end: ReactNode } {
  const [count, setCount] = useState(batch);
  const end = useRef<HTMLDivElement>(null);
  const more = count < total;

  useLayoutEffect(() => {
    const element = end.current;
    if (!element || !more) return;
    const scroller = scrollerOf(element);
    const grow = () => nearsTheView(element) && setCount((shown) => shown + batch);
    scroller.addEventListener("scroll", grow, { passive: true });
    const frame = requestAnimationFrame(grow);
    return () => {
      cancelAnimationFrame(frame);
      scroller.removeEventListener("scroll", grow);
    };
  }, [more, count, batch]);

  return { count, end: more && <div ref={end} aria-hidden /> };
}

interface GrowingListProps<T> {
  items: readonly T[];
  /** How many are shown at first, and how many more each time the end comes near. */
  batch: number;
  className: string;
  children(item: T): ReactNode;
}

/**
 * The first items of a long list, and more as the player scrolls towards its end: opening it mounts a screenful, not
 * the whole list, however tall its items are.
 */
export function GrowingList<T>({ items, batch, className, children }: GrowingListProps<T>) {
  const { count, end } = useGrowingCount(items.length, batch);
  return (
    <>
      <div className={className}>{items.slice(0, count).map(children)}</div>
      {end}
    </>
  );
}
