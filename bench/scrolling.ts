// How long the frames of a quick scroll through the page area take, measured inside the page.
import type { LauncherWindow } from "../tests/support/window";

/** A quick scroll with the wheel: some 3,000 pixels a second at 60 frames a second. */
const STEP_PX = 50;
const FRAMES = 240;
/** A page whose frames are far too slow has said enough by then; others take their 240 frames within it. */
const LONGEST_MS = 8000;

/** Runs inside the page: scrolls the page area up and down, a step a frame, and answers the time of each frame. */
function scrollFrames(step: number, frames: number, longestMs: number): Promise<number[]> {
  const area = document.querySelector(".page-area");
  if (!area) throw new Error("There is no page area.");
  area.scrollTop = 0;
  const times: number[] = [];
  let direction = 1;
  const start = performance.now();
  return new Promise((answer) => {
    let last = 0;
    const next = (now: number) => {
      if (last) times.push(now - last);
      last = now;
      const bottom = area.scrollHeight - area.clientHeight;
      if (area.scrollTop + step * direction > bottom || area.scrollTop + step * direction < 0) direction = -direction;
      area.scrollTop += step * direction;
      if (times.length < frames && now - start < longestMs) requestAnimationFrame(next);
      else answer(times);
    };
    requestAnimationFrame(next);
  });
}

/**
 * Runs inside the page: scrolls the page area down from its top, a screenful a frame, by `distance` pixels or to its
 * bottom if that comes first. Answers the distance scrolled.
 */
function scrollDown(distance: number): Promise<number> {
  const area = document.querySelector(".page-area");
  if (!area) throw new Error("There is no page area.");
  area.scrollTop = 0;
  return new Promise((answer) => {
    const next = () => {
      const end = Math.min(distance, area.scrollHeight - area.clientHeight);
      if (area.scrollTop >= end - 1) {
        answer(area.scrollTop);
        return;
      }
      area.scrollTop = Math.min(end, area.scrollTop + area.clientHeight);
      requestAnimationFrame(next);
    };
    requestAnimationFrame(next);
  });
}

/** Runs inside the page: puts a page of plain text as tall as the shown one in its place, or takes it away again. */
function showPlainPage(shown: boolean) {
  const area = document.querySelector<HTMLElement>(".page-area");
  const column = area?.querySelector<HTMLElement>(".page-column");
  if (!area || !column) throw new Error("There is no page area.");
  area.querySelector(".bench-plain-page")?.remove();
  // Measured before the column is hidden: a hidden one is 0 pixels tall, and the plain page would be empty.
  const height = column.scrollHeight;
  column.hidden = shown;
  if (!shown) return;
  const plain = document.createElement("div");
  plain.className = "page-column bench-plain-page";
  area.append(plain);
  while (plain.scrollHeight < height) {
    const section = document.createElement("section");
    section.innerHTML = "<h2>A plain section</h2><p>" + "Some ordinary words of text on a page. ".repeat(20) + "</p>";
    plain.append(section);
  }
}

/** The mean time of a frame while the shown page is scrolled, in milliseconds. */
export async function scrollFrameMs(window: LauncherWindow): Promise<number> {
  const times = await window.execute(scrollFrames, STEP_PX, FRAMES, LONGEST_MS);
  return times.reduce((sum, time) => sum + time, 0) / times.length;
}

/**
 * Scrolls once down the shown page, as a player looking for something far down: through the whole of it, or only
 * `distance` pixels. Answers the distance scrolled.
 */
export function scrollThrough(window: LauncherWindow, distance = Number.MAX_SAFE_INTEGER): Promise<number> {
  return window.execute(scrollDown, distance);
}

/** The same for a page of plain text in the shown page's place, in the same window. */
export async function plainScrollFrameMs(window: LauncherWindow): Promise<number> {
  await window.execute(showPlainPage, true);
  try {
    return await scrollFrameMs(window);
  } finally {
    await window.execute(showPlainPage, false);
  }
}
