import { useEffect, useState } from "react";
import { ignore } from "@/lib";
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
