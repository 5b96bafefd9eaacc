import { useEffect, useState } from "react";

/**
 * The time (ms), renewed only when what is shown from it changes: `changesIn` answers how many milliseconds after the
 * time it is given that is, or null for never. A countdown in hours wakes the page once an hour, not every second. A
 * page hidden in the tray takes the new time once it is shown again.
 */
export function useNowAtChanges(changesIn: (now: number) => number | null): number {
  const [now, setNow] = useState(Date.now);
  const wait = changesIn(now);
  useEffect(() => {
    if (wait === null) return;
    const renew = () => document.visibilityState === "visible" && setNow(Date.now());
    const timer = setTimeout(() => {
      renew();
      document.addEventListener("visibilitychange", renew);
    }, wait);
    return () => {
      clearTimeout(timer);
      document.removeEventListener("visibilitychange", renew);
    };
  }, [now, wait]);
  return now;
}
