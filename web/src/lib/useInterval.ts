import { useEffect, useEffectEvent } from "react";

/** Calls `tick` every `intervalMs` while the component is mounted, but not at once. */
export function useInterval(tick: () => unknown, intervalMs: number) {
  const onTick = useEffectEvent(tick);
  useEffect(() => {
    const timer = setInterval(() => onTick(), intervalMs);
    return () => clearInterval(timer);
  }, [intervalMs]);
}
