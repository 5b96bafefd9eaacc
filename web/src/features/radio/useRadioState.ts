import { useEffect, useState } from "react";
import { ignore, useInterval } from "@/lib";
import { radioPlayer } from "./player";
import type { RadioState } from "./types";

/** The radio state, or null until it is known. */
export function useRadioState(): RadioState | null {
  const [state, setState] = useState<RadioState | null>(null);
  useEffect(() => {
    let alive = true;
    radioPlayer
      .state()
      .then((first) => alive && setState((known) => known ?? first))
      .catch(ignore);
    const unsubscribe = radioPlayer.onState(setState);
    return () => {
      alive = false;
      unsubscribe();
    };
  }, []);
  return state;
}

/** The time (ms), renewed every `intervalMs` while `on`, so that a position moves. */
export function useNow(on: boolean, intervalMs: number): number {
  const [now, setNow] = useState(Date.now);
  useInterval(() => on && setNow(Date.now()), intervalMs);
  return now;
}
