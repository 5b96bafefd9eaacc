import { expect, test } from "vitest";
import { startWindow, type LauncherWindow } from "../support";

/** Runs inside the page: every translated attribute's value. */
function attributeTexts(): string[] {
  const names = ["placeholder", "title", "aria-label"];
  const elements = [...document.querySelectorAll("[placeholder], [title], [aria-label]")];
  return elements.flatMap((element) => names.flatMap((name) => element.getAttribute(name) ?? []));
}

/** Runs inside the page: enough short-lived objects that the engine collects what nothing holds. */
function churnInPage(): number {
  let made = 0;
  for (let round = 0; round < 40; round++) made += Array.from({ length: 200_000 }, (_, index) => ({ index })).length;
  return made;
}

async function shownAttributes(app: LauncherWindow): Promise<Set<string>> {
  return new Set(await app.execute<string[]>(attributeTexts));
}

const SEARCH = { es: "Buscar ajustes", de: "Einstellungen suchen" };

test("attributes return to English after another language, also once the engine has collected", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  await app.click({ role: "button", name: "Settings" });
  await app.find({ role: "textbox", name: "Search settings" });
  const english = await shownAttributes(app);

  for (const [language, search] of Object.entries(SEARCH)) {
    await app.execute(`return window.__setLanguage('${language}')`);
    await app.find({ role: "textbox", name: search });
    const translated = new Set([...(await shownAttributes(app))].filter((text) => !english.has(text)));
    expect(translated.size).toBeGreaterThan(20);
    await app.execute(churnInPage);

    // The switch has translated the document once it answers.
    await app.execute("return window.__setLanguage('en')");
    const left = [...(await shownAttributes(app))].filter((text) => translated.has(text));
    expect({ language, left }).toEqual({ language, left: [] });
  }
});
