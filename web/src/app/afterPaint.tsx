import { lazy, Suspense, useSyncExternalStore, type ComponentType } from "react";

/** Past this, a page that paints nothing (a window started hidden) loads them all the same. */
const LONGEST_WAIT_MS = 1000;

let painted = false;
const waiting = new Set<() => void>();

function markPainted() {
  if (painted) return;
  painted = true;
  for (const notify of waiting) notify();
  waiting.clear();
}

function subscribe(notify: () => void) {
  if (waiting.size === 0 && !painted) {
    // The task after the frame's callbacks runs once that frame has been painted.
    requestAnimationFrame(() => setTimeout(markPainted));
    setTimeout(markPainted, LONGEST_WAIT_MS);
  }
  waiting.add(notify);
  return () => waiting.delete(notify);
}

const isPainted = () => painted;

/**
 * A component whose module is not in the main script: it is loaded once the page has painted its first frame after
 * the caller mounted, and shows nothing until then.
 */
export function mountedAfterPaint(load: () => Promise<ComponentType>): ComponentType {
  const Loaded = lazy(async () => ({ default: await load() }));
  return function MountedAfterPaint() {
    const shown = useSyncExternalStore(subscribe, isPainted);
    if (!shown) return null;
    return (
      <Suspense fallback={null}>
        <Loaded />
      </Suspense>
    );
  };
}
