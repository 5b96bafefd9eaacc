/** Where the toasts and the other floating parts of the window stand over a page. */
import { expect } from "vitest";
import { waitFor } from "../../sandbox";
import type { LauncherWindow } from "./window";

/** The toasts that show; a stack that waits for room shows none. */
const SHOWN_TOASTS = ".toasts:not(.waiting) .toast";

/**
 * Runs inside the page: how many of what floats (`floating`) show, and the names of what they cover: the main
 * buttons, corner cards, rail buttons and dialog controls, and what the player works on or is asked to check, of the
 * open dialog or else of the page (drawings, summaries, headings, tabs, and the rows and named cards that show one
 * thing each, not the panels that hold them). Of the page's parts only what its scrolled area shows counts.
 */
function coveredBy(floating: string): { shown: number; covered: string[] } {
  const floats = [...document.querySelectorAll(floating)];
  const boxes = floats.map((part) => part.getBoundingClientRect()).filter((box) => box.width > 0);
  const dialog = [...document.querySelectorAll("[aria-modal]")].at(-1);
  const work = [
    ...(dialog ?? document.querySelector(".page-area") ?? document).querySelectorAll<HTMLElement>(
      "canvas, .setup-summary, .setup-head, .modal-head, .page-head, [role='tablist'], :is(.card[aria-label], .card[aria-labelledby], .tile[aria-label], .tile[aria-labelledby], .row):not(:has(.card, .row))",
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
  ].filter((action) => !floats.some((part) => part.contains(action)));
  const overlap = (a: DOMRect, b: DOMRect) =>
    a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  /** What shows of a part: of one in the page, only what lies within the page's scrolled area. */
  const shownOf = (action: HTMLElement) => {
    const box = action.getBoundingClientRect();
    const area = action.closest(".page-area")?.getBoundingClientRect();
    if (!area) return box;
    const top = Math.max(box.top, area.top);
    const left = Math.max(box.left, area.left);
    return new DOMRect(left, top, Math.min(box.right, area.right) - left, Math.min(box.bottom, area.bottom) - top);
  };
  const covered = actions.filter((action) => {
    const box = shownOf(action);
    // A disabled button, such as Launch while the game gets ready, is none that the player can press next.
    return box.width > 0 && box.height > 0 && !action.matches(":disabled") && boxes.some((part) => overlap(part, box));
  });
  return {
    shown: boxes.length,
    covered: covered.map(
      (action) => action.getAttribute("aria-label") ?? action.textContent?.trim().slice(0, 40) ?? "",
    ),
  };
}

/** Runs inside the page: whether the stack shows its three toasts, or waits for room. */
function placedInPage(shown: string): boolean {
  return document.querySelector(".toasts.waiting") !== null || document.querySelectorAll(shown).length >= 3;
}

const SIZES = [
  [1024, 640],
  [1280, 800],
] as const;

/**
 * Three toasts at once, over the page as it is, at both window sizes. Over a dialog that leaves them no room they
 * may wait instead, where `mayWait` allows it.
 */
export async function expectActionsClear(app: LauncherWindow, page: string, mayWait = false) {
  for (const [width, height] of SIZES) {
    await app.resize(width, height);
    await app.execute("window.__orvel.demoNotices()");
    // The stack takes its place in the frame after it grows, which a busy machine may give it late.
    await waitFor("the toasts to show or to wait for room", () => app.execute(placedInPage, SHOWN_TOASTS));
    await app.settle();
    const waiting = await app.execute(() => document.querySelector(".toasts.waiting") !== null);
    const { shown, covered } = await app.execute(coveredBy, SHOWN_TOASTS);
    expect({ page, width, waiting: waiting && !mayWait }).toEqual({ page, width, waiting: false });
    if (!waiting) expect(shown).toBeGreaterThanOrEqual(3);
    expect({ page, width, covered }).toEqual({ page, width, covered: [] });
  }
}

/** What matches `floating` shows, at both window sizes, and covers nothing of the page as it is. */
export async function expectFloatingClear(app: LauncherWindow, floating: string, page: string) {
  for (const [width, height] of SIZES) {
    await app.resize(width, height);
    await app.settle();
    const { shown, covered } = await app.execute(coveredBy, floating);
    expect({ page, width, shown }).toEqual({ page, width, shown: 1 });
    expect({ page, width, covered }).toEqual({ page, width, covered: [] });
  }
}
