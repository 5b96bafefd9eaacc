import { useEffectEvent, useLayoutEffect, type RefObject } from "react";

/**
 * Animated decoration that is made once, with its animations, and moved into each new place. An element that enters
 * the document gets its CSS animations anew, and this engine never lets go of some 7 to 10 KB of each that it made,
 * whether it ran or not: Home's 58 embers and snowflakes left the web process about half a megabyte larger at every
 * showing. Animations made by script stay with their element while it is off the page.
 */
const kept = new Map<string, Element[]>();

/** One endless loop of an element's motion, `startMs` into it at first, as script makes it. */
export interface Loop {
  keyframes: Keyframe[];
  durationMs: number;
  startMs: number;
}

/** Gives `element` its loop, standing still until `useSteppedMotion` moves it on. */
export function loop(element: Element, { keyframes, durationMs, startMs }: Loop): void {
  // The page tests' document has no animations.
  if (typeof element.animate !== "function") return;
  element.animate(keyframes, { duration: durationMs, delay: -startMs, iterations: Infinity }).pause();
}

/** The elements of `markup`, for a `make` of `useKeptElements`. */
export function elementsOf(markup: string): Element[] {
  const template = document.createElement("template");
  template.innerHTML = markup;
  return [...template.content.children];
}

/**
 * Puts the elements kept under `name` into `root` while it is mounted, made by `make` the first time. `root` must hold
 * nothing else, and only one place may show a name at a time: a second would take the elements from the first.
 */
export function useKeptElements(root: RefObject<Element | null>, name: string, make: () => Element[]): void {
  const made = useEffectEvent(() => kept.get(name) ?? make());
  useLayoutEffect(() => {
    const element = root.current;
    if (!element) return;
    const elements = made();
    kept.set(name, elements);
    element.append(...elements);
    return () => elements.forEach((child) => child.remove());
  }, [root, name]);
}
