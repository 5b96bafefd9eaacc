/** The document element has this class while the window or the page is hidden; "orvel:activity" announces changes. */
export const IDLE_CLASS = "app-idle";

export function isPageActive(): boolean {
  return !document.documentElement.classList.contains(IDLE_CLASS);
}
