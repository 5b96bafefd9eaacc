import { useEffectEvent, useLayoutEffect } from "react";

/** Whether a key event's target takes text, so that shortcuts leave the key to it. */
export function isTyping(target: EventTarget | null): boolean {
  return target instanceof HTMLElement && (target.isContentEditable || target.matches("input, textarea"));
}

/** Hears the keys that are pressed outside text fields while the component is mounted. */
export function useShortcutKeys(listener: (event: KeyboardEvent) => void) {
  const deliver = useEffectEvent(listener);
  // In the commit itself, so that a key pressed as soon as the first frame shows already counts.
  useLayoutEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => isTyping(event.target) || deliver(event);
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);
}
