import { expect, test } from "vitest";
import { startWindow } from "../support";
import type { Locator } from "../support/locator";

/** Runs inside the page: notes every CSS animation that starts from now on, by its name and its element's class. */
function noteAnimations() {
  const started: string[] = [];
  Object.assign(window, { startedAnimations: started });
  document.addEventListener(
    "animationstart",
    (event) => started.push(`${event.animationName} on .${(event.target as Element).classList[0] ?? "?"}`),
    true,
  );
}

/** Runs inside the page. */
function startedAnimations(): string[] {
  return (window as unknown as { startedAnimations: string[] }).startedAnimations;
}

// The engine never lets go of an animation that ends as soon as it starts, nor of one whose element leaves the page
// before it ends: with reduced motion shortening every animation, each visit of a page left some 2 KB for each of its
// parts that rise in.
test("with reduced motion nothing animates, however many pages, toasts and spinners a player sees", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  await app.find("Launch game");
  await app.execute(noteAnimations);

  for (const page of ["Game", "Settings", "Servers", "Friends", "Cosmetics", "Home"]) {
    await app.click({ role: "button", name: page });
    await app.settle();
  }
  await app.execute("window.__orvel.demoNotices()");
  await app.find({ css: ".toast" });
  await app.settle();

  expect(await app.execute(startedAnimations)).toEqual([]);
  // Home's decoration keeps the loops that script made for it once, standing still.
  const cssAnimations = () => document.getAnimations().filter((animation) => animation instanceof CSSAnimation).length;
  expect(await app.execute(cssAnimations)).toBe(0);
});

/** Runs inside the page: the elements below the root whose inline style holds a custom property, by their class. */
function inlineCustomProperties(): string[] {
  return [...document.body.querySelectorAll<HTMLElement>("[style]")]
    .filter((element) => [...element.style].some((property) => property.startsWith("--")))
    .map((element) => `${element.className}: ${element.getAttribute("style")}`);
}

/** Each page, a tab to move its underline to (or none), and the part that shows its own value. */
const PARTS_WITH_VALUES: [string, string | undefined, Locator][] = [
  ["Settings", undefined, { role: "slider", name: "Memory" }],
  ["Game", "Mods", { role: "tab", text: "Versions" }],
  ["Friends", "Clan", { css: ".clan-tag" }],
];

// Nor does it ever free an element whose inline style holds a custom property, some 9 KB each: a page's parts that
// differ from one another take their values from rules the page keeps, or from ordinary properties.
test("no part of a page holds a custom property in its inline style: sliders, tabs, clan tags", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  for (const [page, tab, shown] of PARTS_WITH_VALUES) {
    await app.click({ role: "button", name: page });
    if (tab) await app.click({ role: "tab", text: tab });
    await app.find(shown);
  }
  const seen: string[] = [];
  for (const page of ["Friends", "Game", "Settings"]) {
    await app.click({ role: "button", name: page });
    await app.settle();
    seen.push(...(await app.execute(inlineCustomProperties)));
  }
  expect(seen).toEqual([]);
});
