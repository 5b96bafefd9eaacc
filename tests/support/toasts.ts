/** Where the toasts stand over a page. */
import { expect } from "vitest";
import type { LauncherWindow } from "./window";

/**
 * Runs inside the page: how many toasts show, whether they wait for room, and the names of what they cover: the main
 * buttons, corner cards, rail buttons and dialog controls, and what the player works on or is asked to check, of the
 * open dialog or else of the page (drawings, summaries, headings, tabs, and the rows and named cards that show one
 * thing each, not the panels that hold them).
 */
function coveredActions(): { toasts: number; waiting: boolean; covered: string[] } {
  const toasts = [...document.querySelectorAll(".toasts:not(.waiting) .toast")].map((toast) =>
    toast.getBoundingClientRect(),
  );
  const dialog = [...document.querySelectorAll("[aria-modal]")].at(-1);
  const work = [
    ...(dialog ?? document.querySelector(".page-area") ?? document).querySelectorAll<HTMLElement>(
      "canvas, .setup-summary, .setup-head, .modal-head, .page-head, [role='tablist'], :is(.card[aria-label], .tile[aria-label], .row):not(:has(.card, .row))",
    ),
  ].filter((part) => {
    const box = part.getBoundingClientRect();
    return !part.matches(".card, .tile, .row") || box.width * box.height < (innerWidth * innerHeight) / 4;
  });
  const actions = [
    ...document.querySelectorAll<HTMLElement>(
      ".btn.primary, .sp-reply-actions .btn, .lp-launch-main, .floating-card, .rail :is(button, a), [aria-modal] :is(button, input, [role='button'])",
    ),
    ...work,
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
    waiting: document.querySelector(".toasts.waiting") !== null,
    covered: covered.map(
      (action) => action.getAttribute("aria-label") ?? action.textContent?.trim().slice(0, 40) ?? "",
    ),
  };
}

/**
 * Three toasts at once, over the page as it is, at both window sizes. Over a dialog that leaves them no room they
 * may wait instead, where `mayWait` allows it.
 */
export async function expectActionsClear(app: LauncherWindow, page: string, mayWait = false) {
  for (const [width, height] of [
    [1024, 640],
    [1280, 800],
  ] as const) {
    await app.resize(width, height);
    await app.execute("window.__orvel.demoNotices()");
    // The stack takes its place in the frame after it grows.
    await app.settle();
    const { toasts, waiting, covered } = await app.execute(coveredActions);
    expect({ page, width, waiting: waiting && !mayWait }).toEqual({ page, width, waiting: false });
    if (!waiting) expect(toasts).toBeGreaterThanOrEqual(3);
    expect({ page, width, covered }).toEqual({ page, width, covered: [] });
  }
}
