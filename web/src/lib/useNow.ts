import { useState } from "react";
import { useInterval } from "./useInterval";

/** The time (ms), renewed every `intervalMs` while `on`, so that a position or a clock moves. Off, nothing wakes. */
export function useNow(on: boolean, intervalMs: number): number {
  const [now, setNow] = useState(Date.now);
  useInterval(() => setNow(Date.now()), on ? intervalMs : null);
  return now;
}
