/** What a screen reader hears in the real window, read through the desktop's accessibility tree. */
import { fileURLToPath } from "node:url";
import { expect, test } from "vitest";
import { runProgram } from "../../sandbox/desktop/programs";
import { startWindow, type LauncherWindow } from "../support";

const READER = fileURLToPath(new URL("support/accessible_names.py", import.meta.url));

interface Heard {
  role: string;
  name: string;
  description: string;
}

/** What the player acts on, and what tells them where they are or how far something has come. */
const CONTROLS = new Set([
  "push button",
  "toggle button",
  "link",
  "check box",
  "radio button",
  "combo box",
  "entry",
  "password text",
  "slider",
  "spin button",
  "page tab",
  "menu item",
  "progress bar",
  "landmark",
]);

/** Each page by the rail's item and its tab, and the page's heading. */
const PAGES: { open: string[]; heading: string }[] = [
  { open: ["Home"], heading: "Latest News" },
  { open: ["Game", "Versions"], heading: "Versions" },
  { open: ["Game", "Mods"], heading: "Mods" },
  { open: ["Game", "Screenshots"], heading: "Screenshots" },
  { open: ["Friends"], heading: "Friends" },
  { open: ["Servers"], heading: "Servers" },
  { open: ["Cosmetics", "Locker"], heading: "Locker" },
  { open: ["Cosmetics", "Store"], heading: "Store" },
  { open: ["Settings"], heading: "Settings" },
];

/** Runs inside the page: the texts of player data (names, servers, titles), which the page marks as not its own. */
function playerTexts(): string[] {
  return [...document.querySelectorAll("[data-no-i18n]")].map((element) => element.textContent ?? "");
}

async function heard(app: LauncherWindow): Promise<Heard[]> {
  const lines = await runProgram(["/usr/bin/python3", READER, "orvel"], app.rig.env);
  return (
    lines
      .split("\n")
      .filter(Boolean)
      .map((line) => JSON.parse(line) as Heard)
      // A reader says nothing for the invisible marks that isolate the direction of a name inside a sentence.
      .map((control) => ({ ...control, name: control.name.replace(/[\u2066-\u2069]/g, "") }))
  );
}

const DATA = "\u{1F4E6}";

/**
 * Two words that the name runs together: a small letter or a number right before a capitalised word, a "·" without
 * spaces, or
 * the player's data (a name, a server, a title) with no space between it and the page's words.
 */
function runTogether(name: string, data: string[]): boolean {
  const longestFirst = data.filter((text) => text.trim().length > 1).toSorted((a, b) => b.length - a.length);
  const marked = longestFirst.reduce((rest, text) => rest.replaceAll(text.trim(), DATA), name);
  const ours = marked.replaceAll(DATA, " ");
  return /[\p{L}\d]\u{1F4E6}|\u{1F4E6}[\p{L}\d]/u.test(marked) || /[\p{Ll}\d]\p{Lu}\p{Ll}|\S·|·\S/u.test(ours);
}

/** Controls that act on one thing each, as the rows of a list do, must each say which. */
const ONE_OF_A_LIST = 3;

/** What is wrong with what a screen reader hears on one page. */
function faultsIn(controls: Heard[], data: string[]): string[] {
  const faults: string[] = [];
  const alike = new Map<string, Set<string>>();
  const count = new Map<string, number>();
  for (const { role, name, description } of controls) {
    const said = `${role} "${name}"`;
    if (name.trim() === "") faults.push(`${role} without a name`);
    else if (!/\p{L}/u.test(name)) faults.push(`${said}: a name of no words`);
    else if (runTogether(name, data)) faults.push(`${said}: words run together`);
    // A radio button is heard with the name of its group.
    if (["landmark", "progress bar", "radio button"].includes(role) || name === "") continue;
    alike.set(said, (alike.get(said) ?? new Set()).add(description));
    count.set(said, (count.get(said) ?? 0) + 1);
  }
  for (const [said, descriptions] of alike) {
    const times = count.get(said) ?? 0;
    if (descriptions.size > 1 || times >= ONE_OF_A_LIST) faults.push(`${said}: ${times} controls of one name`);
  }
  return faults;
}

test("every control, landmark and progress bar has a name that says what it does and to whom", async () => {
  const app = await startWindow({ accessibility: true });
  // The application itself is read by the product's name, not by the identifier that the desktop matches it with.
  const applications = (await runProgram(["/usr/bin/python3", READER, "--applications"], app.rig.env)).split("\n");
  expect(applications).toContain("Orvel Client");
  expect(applications).not.toContain("gg.orvel.launcher");
  await app.signInAsGuest();
  const faults: Record<string, string[]> = {};
  for (const { open, heading } of PAGES) {
    const [item = "", tab] = open;
    await app.click({ role: "button", name: item, within: ".rail" });
    if (tab) await app.click({ role: "tab", name: tab });
    await app.find({ role: "heading", name: heading });
    await app.execute(() => new Promise((settled) => setTimeout(settled, 500)));
    const controls = (await heard(app)).filter(({ role }) => CONTROLS.has(role));
    expect(controls.length).toBeGreaterThan(8);
    const found = faultsIn(controls, await app.execute(playerTexts));
    if (found.length > 0) faults[open.join(" › ")] = found;
  }
  expect(faults).toEqual({});

  // In the page's language.
  await app.execute("return window.__setLanguage('de')");
  await app.click({ role: "button", name: "Start", within: ".rail" });
  await app.find({ role: "heading", name: "Neuigkeiten" });
  const german = (await heard(app)).filter(({ role }) => CONTROLS.has(role));
  expect(faultsIn(german, await app.execute(playerTexts))).toEqual([]);
  expect(german.map(({ name }) => name)).toEqual(
    expect.arrayContaining(["Nachricht an BlazeRunner", "Titelleiste", "Seiten", "Start"]),
  );
});
