import { useEffect, type RefObject } from "react";
import { useMotionAllowed } from "@/state";

/**
 * Where the processor paints, each step of decoration spread over an area paints all of that area again. Slow
 * decoration reads the same at a few steps a second, so its CSS animations are held and moved on in steps, and it
 * moves slowly enough that each step is a short hop.
 */
export const AMBIENT_FPS = 4;

/** Holds every animation inside `root` and moves each on to where it would be now. */
function step(root: Element, origins: WeakMap<Animation, number>): void {
  const now = performance.now();
  for (const animation of root.getAnimations({ subtree: true })) {
    let origin = origins.get(animation);
    if (origin === undefined) {
      animation.pause();
      origin = now - Number(animation.currentTime ?? 0);
      origins.set(animation, origin);
    }
    animation.currentTime = now - origin;
  }
}

/**
 * Plays the CSS animations inside `root` at `AMBIENT_FPS` while motion is allowed; they stand still otherwise. They go on
 * from where they stood, so a pause does not make them jump.
 */
export function useSteppedMotion(root: RefObject<Element | null>): void {
  const moving = useMotionAllowed();
  useEffect(() => {
    const element = root.current;
    if (!moving || !element?.getAnimations) return;
    const origins = new WeakMap<Animation, number>();
    step(element, origins);
    const timer = setInterval(() => step(element, origins), 1000 / AMBIENT_FPS);
    return () => clearInterval(timer);
  }, [moving, root]);
}
