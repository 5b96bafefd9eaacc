import { useEffect, useEffectEvent, useRef } from "react";
import { useEscape } from "./useEscape";

interface DismissOptions {
  active?: boolean;
  /** A selector for the controls whose presses do not count as outside. */
  except?: string;
}

/** Calls `onDismiss` for Escape and for a press outside the element that gets the answered ref. */
export function useDismiss(onDismiss: () => void, { active = true, except }: DismissOptions = {}) {
  const root = useRef<HTMLDivElement>(null);
  const dismissIfOutside = useEffectEvent(({ target }: MouseEvent) => {
    const excepted = except && target instanceof Element && target.closest(except);
    if (!excepted && !root.current?.contains(target as Node)) onDismiss();
  });
  useEscape(onDismiss, active);
  useEffect(() => {
    if (!active) return;
    const onPress = (event: MouseEvent) => dismissIfOutside(event);
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [active]);
  return root;
}
