import { useEffect, type KeyboardEvent } from "react";
import { useFocusTrap } from "./useFocusTrap";

/** Whether the event comes from inside `layer`. */
const isFrom = (layer: HTMLElement | null, event: Event) =>
  event.target instanceof Node && !!layer?.contains(event.target);

/**
 * Props for a layer that covers the whole window, such as an update at start. Like a dialog it takes the focus and
 * keeps Tab inside itself; beyond that, no key reaches what it hides: neither the launcher's shortcuts nor the page,
 * nor a dialog's Escape. The page's styles see `data-covers-window`, to keep what lies beneath from scrolling.
 */
export function useWindowCover() {
  const { ref, onKeyDown, tabIndex } = useFocusTrap();

  // Before any listener of the window's hears it; what still has the focus beneath, such as a window button that was
  // clicked, keeps its own default action.
  useEffect(() => {
    const keepFromBeneath = (event: globalThis.KeyboardEvent) => isFrom(ref.current, event) || event.stopPropagation();
    window.addEventListener("keydown", keepFromBeneath, true);
    return () => window.removeEventListener("keydown", keepFromBeneath, true);
  }, [ref]);

  // The layer's own keys end with it.
  function onCoverKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    onKeyDown(event);
    event.stopPropagation();
  }

  return { ref, tabIndex, onKeyDown: onCoverKeyDown, "data-covers-window": "" };
}
