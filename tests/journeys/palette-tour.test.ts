import { expect, test } from "vitest";
import { waitFor } from "../../sandbox";
import { startWindow, type LauncherWindow } from "../support";

const SEARCH = { role: "textbox", name: "Search pages, settings, mods, friends or servers" };

/** Runs inside the page: whether the tour's clear box lies around the element it names, and that element is shown. */
function highlights(target: string): boolean {
  const hole = document.querySelector(".tour-hole")?.getBoundingClientRect();
  const element = [...document.querySelectorAll(`[data-tour="${target}"]`)]
    .map((candidate) => candidate.getBoundingClientRect())
    .find(({ width, height }) => width > 0 && height > 0);
  if (!hole || !element) return false;
  const around = (outer: number, inner: number) => inner - outer >= 0 && inner - outer <= 12;
  return (
    around(hole.left, element.left) &&
    around(hole.top, element.top) &&
    around(element.right, hole.right) &&
    around(element.bottom, hole.bottom) &&
    element.top >= 0 &&
    element.bottom <= innerHeight
  );
}

/** Runs inside the page. */
function cardTexts(): string[] {
  const card = document.querySelector(".tour-card");
  const walker = document.createTreeWalker(card ?? document.createElement("p"), NodeFilter.SHOW_TEXT);
  const texts: string[] = [];
  while (walker.nextNode()) texts.push(walker.currentNode.nodeValue?.trim() ?? "");
  const labels = [...(card?.querySelectorAll("[aria-label]") ?? [])].map((element) =>
    element.getAttribute("aria-label"),
  );
  return [...texts, ...labels].filter((text): text is string => Boolean(text));
}

async function runFromPalette(app: LauncherWindow, query: string) {
  await app.press("Control+k");
  await app.type(SEARCH, query);
  await app.press("Enter");
  await app.waitUntilGone(SEARCH);
}

const TOUR_TARGETS = [undefined, "launch", "version", "fps", "locker", "friends", "quickplay", "search", undefined];

/**
 * Walks the German tour, checking each step's highlight and texts on the way: started from the Settings page with the
 * pointer, or, where the view is zoomed and WebDriver's pointer misses, with its event and the keys.
 */
async function walkTour(app: LauncherWindow, { byKeys = false } = {}) {
  if (byKeys) {
    // Home may show a moment before the tour, mounted beside it, listens: asked again until its card is there.
    await waitFor("the tour to start", async () => {
      await app.execute(() => window.dispatchEvent(new Event("orvel:tour")));
      return app.has({ css: ".tour-card" });
    });
  } else {
    await app.click({ role: "button", name: "Einstellungen" });
    await app.click({ role: "button", name: "Rundgang zeigen" });
  }
  await app.find("Willkommen bei Orvel Client");
  const shown = new Set<string>();
  for (const [index, target] of TOUR_TARGETS.entries()) {
    await app.find(`${index + 1} / 9`);
    for (const text of await app.execute(cardTexts)) shown.add(text);
    if (target) await waitFor(`the tour to highlight ${target}`, () => app.execute(highlights, target));
    else expect(await app.has({ css: ".tour-hole" })).toBe(false);
    // Past the first step, WebDriver's click scrolls the Home page, which the card follows, under its own pointer.
    if (byKeys || index > 0) await app.press("ArrowRight");
    else await app.click({ role: "button", name: "Starten" });
  }
  await app.waitUntilGone({ css: ".tour-card" });
  expect(await app.execute(() => localStorage.getItem("orvel.tourDone"))).toBe("1");
  // What lacks a translation is shown in English, so none of what the card showed may be missing.
  const missing = await app.execute<string[]>("return window.__i18nMissing()");
  expect(missing.filter((text) => shown.has(text))).toEqual([]);
}

test("the palette opens a page and runs an action, and the tour finds its places in German", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  await app.find("Launch game");

  await runFromPalette(app, "screensh");
  await app.find({ css: "[role='tab'][aria-selected='true']", text: "Screenshots" });
  await runFromPalette(app, "switch");
  await waitFor(
    "the other version",
    async () => (await app.call<{ lastVersion?: string }>("settings_get")).lastVersion === "1.7.10",
  );
  await runFromPalette(app, "hotkeys");
  await app.find("Game: versions, mods and screenshots");
  await app.press("Escape");

  await app.execute("return window.__setLanguage('de')");
  await walkTour(app);
  // The largest scale, in a small window: the Home page lays its cards out in one column.
  await app.resize(1024, 640);
  await app.execute(() =>
    localStorage.setItem("orvel.appearance", JSON.stringify({ scale: 1.25, reduceMotion: true })),
  );
  await app.reload();
  await app.find("Spiel starten");
  await walkTour(app, { byKeys: true });
});
