import { useEffect, useEffectEvent } from "react";

/**
 * Calls `tick` every `intervalMs` while the component is mounted, but not at once; null sets no timer, for a tick
 * that would have nothing to do. A page hidden in the tray skips its ticks: what they refresh is seen by nobody, and
 * they would keep a processor awake.
 */
export function useInterval(tick: () => unknown, intervalMs: number | null) {
  const onTick = useEffectEvent(tick);
  useEffect(() => {
    if (intervalMs === null) return;
    const timer = setInterval(() => document.visibilityState === "visible" && onTick(), intervalMs);
    return () => clearInterval(timer);
  }, [intervalMs]);
}
