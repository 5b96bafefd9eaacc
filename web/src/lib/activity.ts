/** The document element has this class while the window or the page is hidden; "orvel:activity" announces changes. */
export const IDLE_CLASS = "app-idle";

/**
 * The document element has this class once the window has gone a minute without the player's input or focus, and
 * "orvel:activity" announces it too. Ambient motion rests meanwhile.
 */
export const RESTING_CLASS = "app-resting";

export function isPageActive(): boolean {
  return !document.documentElement.classList.contains(IDLE_CLASS);
}

export function isPlayerAway(): boolean {
  return document.documentElement.classList.contains(RESTING_CLASS);
}
