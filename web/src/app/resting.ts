/** A window that nobody has touched or looked at for a minute lets its ambient motion rest until the player is back. */
import { emitPageEvent, MINUTE, RESTING_CLASS } from "@/lib";

export const REST_AFTER_MS = MINUTE;

/** Input that shows the player is at the window. */
const TOUCHES = ["pointermove", "pointerdown", "keydown", "wheel", "focus"] as const;

let timer: ReturnType<typeof setTimeout> | undefined;

function setResting(resting: boolean) {
  const root = document.documentElement;
  if (root.classList.contains(RESTING_CLASS) === resting) return;
  root.classList.toggle(RESTING_CLASS, resting);
  emitPageEvent("orvel:activity");
}

/** Starts the minute again. A window in the background counts as untouched, however long it kept the focus before. */
function touched() {
  setResting(false);
  clearTimeout(timer);
  timer = setTimeout(() => setResting(true), REST_AFTER_MS);
}

export function startRestHandling() {
  for (const touch of TOUCHES) window.addEventListener(touch, touched, { passive: true, capture: true });
  touched();
}
