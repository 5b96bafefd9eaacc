import { useEffect, useEffectEvent } from "react";

/**
 * Calls `tick` every `intervalMs` while the component is mounted, but not at once. A page hidden in the tray skips its
 * ticks: what they refresh is seen by nobody, and they would keep a processor awake.
 */
export function useInterval(tick: () => unknown, intervalMs: number) {
  const onTick = useEffectEvent(tick);
  useEffect(() => {
    const timer = setInterval(() => document.visibilityState === "visible" && onTick(), intervalMs);
    return () => clearInterval(timer);
  }, [intervalMs]);
}
