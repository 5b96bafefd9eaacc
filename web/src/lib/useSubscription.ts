import { useEffect, useEffectEvent } from "react";
import type { Unsubscribe } from "./emitter";

/** Listens while the component is mounted: `useSubscription(orvel.game.onRepair, setProgress)`. */
export function useSubscription<T>(
  subscribe: (listener: (value: T) => void) => Unsubscribe,
  listener: (value: T) => void,
) {
  const deliver = useEffectEvent(listener);
  useEffect(() => subscribe((value) => deliver(value)), [subscribe]);
}
