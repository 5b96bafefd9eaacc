import { useEffect, useRef, useState, type KeyboardEvent } from "react";

const FOCUSABLE = ":is(button, input, select, textarea):not(:disabled), a[href], [tabindex='0']";

/** Props for an element that takes the focus, keeps Tab inside itself, and gives the focus back when it goes. */
export function useFocusTrap() {
  const ref = useRef<HTMLDivElement>(null);
  // Read while rendering: by the time effects run, an autofocused child has the focus already.
  const [opener] = useState(() => document.activeElement);

  useEffect(() => {
    if (!ref.current?.contains(document.activeElement)) ref.current?.focus();
    return () => {
      if (opener instanceof HTMLElement) opener.focus();
    };
  }, [opener]);

  function onKeyDown(event: KeyboardEvent<HTMLElement>) {
    if (event.key !== "Tab" || !event.currentTarget.contains(document.activeElement)) return;
    const stops = [...event.currentTarget.querySelectorAll<HTMLElement>(FOCUSABLE)];
    if (event.shiftKey) stops.reverse();
    const leaving = document.activeElement === stops.at(-1) || document.activeElement === event.currentTarget;
    if (!leaving) return;
    event.preventDefault();
    stops[0]?.focus();
  }

  return { ref, onKeyDown, tabIndex: -1 };
}
