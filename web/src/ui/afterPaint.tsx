import { useEffect, useState, type ComponentType } from "react";
import { loadedOnUse } from "./loadedOnUse";

/** Past this, a page that paints nothing (a window started hidden) loads it all the same. */
const LONGEST_WAIT_MS = 1000;

/** Turns true once the page has painted a frame after the caller mounted, and `ready` was true. */
export function usePaintedSince(ready = true): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => {
    if (!ready || painted) return;
    const show = () => setPainted(true);
    let afterFrame: ReturnType<typeof setTimeout> | undefined;
    // The task after the frame's callbacks runs once that frame has been painted.
    const frame = requestAnimationFrame(() => (afterFrame = setTimeout(show)));
    const fallback = setTimeout(show, LONGEST_WAIT_MS);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(afterFrame);
      clearTimeout(fallback);
    };
  }, [ready, painted]);
  return painted;
}

/**
 * A component whose module is not in the main script: it is loaded once the page has painted the frame in which the
 * caller first showed, and shows nothing until then.
 */
export function mountedAfterPaint(load: () => Promise<ComponentType>): ComponentType {
  const Loaded = loadedOnUse(load);
  return function MountedAfterPaint() {
    if (!usePaintedSince()) return null;
    return <Loaded />;
  };
}
