import { useCallback, useLayoutEffect, useRef } from "react";

/** A function that never changes and runs the latest `callback`, so that memoised children need not render again. */
export function useStableCallback<Args extends unknown[]>(callback: (...args: Args) => void): (...args: Args) => void {
  const latest = useRef(callback);
  useLayoutEffect(() => {
    latest.current = callback;
  });
  return useCallback((...args) => latest.current(...args), []);
}
