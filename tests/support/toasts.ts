/** Where the toasts stand over a page. */
import { expect } from "vitest";
import type { LauncherWindow } from "./window";

/** Runs inside the page: how many toasts show, and the names of the main buttons and corner cards that they cover. */
function coveredActions(): { toasts: number; covered: string[] } {
  const toasts = [...document.querySelectorAll(".toast")].map((toast) => toast.getBoundingClientRect());
  const actions = [
    ...document.querySelectorAll<HTMLElement>(".btn.primary, .sp-reply-actions .btn, .lp-launch-main, .floating-card"),
  ];
  const overlap = (a: DOMRect, b: DOMRect) =>
    a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const covered = actions.filter((action) => {
    const box = action.getBoundingClientRect();
    // A disabled button, such as Launch while the game gets ready, is none that the player can press next.
    return box.width > 0 && !action.matches(":disabled") && toasts.some((toast) => overlap(toast, box));
  });
  return {
    toasts: toasts.length,
    covered: covered.map((action) => action.getAttribute("aria-label") ?? action.textContent?.trim() ?? ""),
  };
}

/** Three toasts at once, over the page as it is, at both window sizes. */
export async function expectActionsClear(app: LauncherWindow, page: string) {
  for (const [width, height] of [
    [1024, 640],
    [1280, 800],
  ] as const) {
    await app.resize(width, height);
    await app.execute("window.__orvel.demoNotices()");
    const { toasts, covered } = await app.execute(coveredActions);
    expect(toasts).toBeGreaterThanOrEqual(3);
    expect({ page, width, covered }).toEqual({ page, width, covered: [] });
  }
}
