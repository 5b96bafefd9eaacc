import { join } from "node:path";
import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { putFile, startWindow, waitFor, type LauncherWindow } from "../support";

/** Runs inside the page: each server name of Home's friends card, with its tooltip and the lines it takes. */
function serverNames() {
  return [...document.querySelectorAll<HTMLElement>(".fr-panel .player-row-detail b")].map((name) => ({
    name: name.textContent,
    title: name.title,
    lines: name.getClientRects().length,
    cut: name.scrollWidth > name.clientWidth,
  }));
}

/** Runs inside the page: the rows of Home's bottom grid whose cards do not end at one line. */
function raggedRows(): number[][] {
  const rows = new Map<number, number[]>();
  for (const card of document.querySelectorAll(".lp-community > *")) {
    const { top, bottom } = card.getBoundingClientRect();
    rows.set(Math.round(top), [...(rows.get(Math.round(top)) ?? []), Math.round(bottom)]);
  }
  return [...rows.values()].filter((bottoms) => new Set(bottoms).size > 1);
}

/** Runs inside the page: how many mod rows show whole. */
function wholeModRows(): number {
  const rows = [...document.querySelectorAll(".content-list > .content-row")];
  return rows.filter((row) => {
    const { top, bottom } = row.getBoundingClientRect();
    return top >= 0 && bottom <= innerHeight;
  }).length;
}

async function expectCardsInLine(app: LauncherWindow) {
  for (const card of [".cm-event", ".cm-poll", ".cm-ideas", ".cm-achievements", ".radio-card"]) {
    await app.find({ css: card });
  }
  for (const [width, height] of [
    [1024, 640],
    [1280, 800],
  ] as const) {
    await app.resize(width, height);
    expect({ width, ragged: await app.execute(raggedRows) }).toEqual({ width, ragged: [] });
  }
}

test("in a small window in German, Home's cards line up, server names are cut whole, and three mods show", async () => {
  const app = await startWindow({
    prepare: ({ home }) => {
      for (let index = 0; index < 8; index++) {
        putFile(join(home.gameDir, "instances/1.8.9/mods", `mod${index}.jar`), modJar({ id: `mod${index}` }));
      }
    },
  });
  await app.signInAsGuest();
  await app.execute("return window.__setLanguage('de')");
  await app.resize(1024, 640);
  await app.find("pinewood.orvel.example");
  const name = "pinewood.orvel.example";
  expect(await app.execute(serverNames)).toContainEqual({ name, title: name, lines: 1, cut: true });
  await expectCardsInLine(app);

  // A notice above the list, as while the game is open, and German's longer texts: the frame's tallest.
  await app.resize(1024, 640);
  await app.click({ role: "button", name: "Spiel" });
  await app.click({ role: "tab", text: "Mods" });
  await app.find("8 von 8 aktiv");
  await app.execute("window.__orvel.fakeRunning()");
  await app.find("Das Spiel läuft. Änderungen gelten ab dem nächsten Start.");
  expect(await app.execute(wholeModRows)).toBeGreaterThanOrEqual(3);
});

/** Runs inside the page: the size of the picture Home's landscape shows as, and whether its drawing is hidden. */
function heroPicture() {
  const hero = document.querySelector<HTMLElement>(".lp-hero")!;
  const picture = hero.querySelector<HTMLImageElement>("img.art-backdrop");
  const drawing = hero.querySelector("svg.art-backdrop");
  return {
    fits: picture?.complete === true && picture.naturalWidth === hero.clientWidth,
    address: picture?.src,
    picture: picture && `${picture.naturalWidth}x${picture.naturalHeight}`,
    hero: `${hero.clientWidth}x${hero.clientHeight}`,
    drawingShown: drawing?.getAttribute("display") !== "none",
  };
}

test("Home's landscape shows as a picture of the hero's own size, painted again on a resize and not on a return", async () => {
  const app = await startWindow({ motion: true });
  await app.signInAsGuest();
  for (const [width, height] of [
    [1280, 800],
    [1024, 640],
  ] as const) {
    await app.resize(width, height);
    const shown = await waitFor(`a picture of the hero at ${width}×${height}`, async () => {
      const picture = await app.execute(heroPicture);
      return picture.fits && picture;
    });
    expect(shown).toMatchObject({ drawingShown: false });
    expect(shown.picture).toBe(shown.hero);
  }
  const { address } = await app.execute(heroPicture);
  await app.click({ role: "button", name: "Friends" });
  await app.click({ role: "button", name: "Home" });
  const again = await waitFor("the picture again", async () => (await app.execute(heroPicture)).address);
  expect(again).toBe(address);
});
