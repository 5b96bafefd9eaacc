import { readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { publishWithXmlConsole } from "../../sandbox/public/mojang/logging";
import {
  GL_ON_SERVER_THREAD_CRASH,
  NO_CONTEXT_CRASH,
  SERVER_THREAD_CRASH,
} from "../../web/src/features/crash/testingReports";
import { putFile, startWindow, waitFor } from "../support";
import { gameReport, orderGame } from "../support/game";

const DIALOG = "[role=dialog]";
const MISSING_TRELLIS = [
  "net.fabricmc.loader.impl.FormattedException: Some of your mods are incompatible with the game or each other!",
  "A potential solution has been determined:\\n\\t - Install trellis, any version.",
  "Mod 'Recipe Almanac' (recipe-almanac) 1.0.0 requires any version of trellis, which is missing!",
];

// What the game logs after the loader's report, which an XML console writes in three lines each.
const CLOSING = Array.from({ length: 30 }, (_, index) => `log Closed resource ${index}` as const);

/** The window, with a 1.8.9 game that has two mods of the player's own, named nowhere in what the game prints. */
async function windowWithTwoMods() {
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  await app.signInAsGuest();
  const profile = join(app.home.gameDir, "instances/1.8.9");
  for (const id of ["lantern", "compass"]) putFile(join(profile, `mods/${id}.jar`), modJar({ id }));
  return { app, profile };
}

test.each(["plain", "XML"])(
  "a game that crashes for a missing mod gets it installed by the crash dialog (%s console)",
  async (layout) => {
    // A minimized window cannot be driven.
    const app = await startWindow({ settings: { afterLaunch: "keep" } });
    if (layout === "XML") publishWithXmlConsole(app.sandbox, "1.8.9");
    await app.signInAsGuest();
    const profile = join(app.home.gameDir, "instances/1.8.9");

    await app.click("Launch game");
    await gameReport(profile);
    orderGame(profile, ...MISSING_TRELLIS.map((line) => `print ${line}` as const), ...CLOSING, "exit 1");

    await app.find({ text: "Recipe Almanac needs trellis", within: DIALOG });
    await app.find({ text: "The Orvel team got this crash report by itself", within: DIALOG });
    await app.click({ role: "button", name: "Fix it for me", within: DIALOG });
    await app.find({ text: "Press Play to try again.", within: DIALOG });
    const jars = () => readdirSync(join(profile, "mods")).filter((file) => file.endsWith(".jar"));
    await waitFor("the missing mod", () => jars().some((file) => file.includes("trellis")));

    await app.click({ role: "button", name: "Close", within: DIALOG });
    await app.waitUntilGone({ css: DIALOG });
    expect(await app.call("mods_list", { version: "1.8.9" })).toContainEqual(
      expect.objectContaining({ enabled: true }),
    );
  },
);

test("the search for a broken mod starts from a crash and outlives a restart", async () => {
  const { app, profile } = await windowWithTwoMods();

  await app.click("Launch game");
  await gameReport(profile);
  orderGame(profile, "print java.lang.IllegalStateException: the world went away", "exit 1");
  await app.click({ role: "button", name: "Find the broken mod", within: DIALOG });
  await app.waitUntilGone({ css: DIALOG });
  await app.find("Finding the broken mod");

  await app.restart();
  await app.find("Finding the broken mod");
  await app.click({ role: "button", name: "Stop testing" });
  await app.waitUntilGone("Finding the broken mod");
  const mods = await app.call<{ enabled: boolean }[]>("mods_list", { version: "1.8.9" });
  expect(mods.every((mod) => mod.enabled)).toBe(true);
});

test("a server-thread crash report of the 1.12.2 Forge era blames its mod, not the graphics driver", async () => {
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  await app.signInAsGuest();
  const profile = join(app.home.gameDir, "instances/1.8.9");
  for (const id of ["appleskin", "armorplus"]) putFile(join(profile, `mods/${id}.jar`), modJar({ id, name: id }));

  await app.click("Launch game");
  await gameReport(profile);
  const report = SERVER_THREAD_CRASH.split("\r\n").map((line) => `print ${line}` as const);
  orderGame(profile, ...report, "exit 255");
  await app.find({ text: "armorplus looks like the cause", within: DIALOG });
  expect(await app.has({ text: "graphics driver", within: DIALOG })).toBe(false);
});

// Without a reason, the dialog offers to find the broken mod.
test.each([
  ["the integrated server's thread", GL_ON_SERVER_THREAD_CRASH, "Not sure which mod did it?", "graphics driver"],
  ["the game's own thread", NO_CONTEXT_CRASH, "graphics driver", "Not sure which mod did it?"],
])("a missing OpenGL context on %s", async (_, log, shown, absent) => {
  const { app, profile } = await windowWithTwoMods();

  await app.click("Launch game");
  await gameReport(profile);
  orderGame(profile, ...log.split("\r\n").map((line) => `print ${line}` as const), "exit 255");
  await app.find({ text: shown, within: DIALOG });
  expect(await app.has({ text: absent, within: DIALOG })).toBe(false);
});

test("the log takes the keys, and the crash of a search's last test says that it ends the search", async () => {
  const { app, profile } = await windowWithTwoMods();
  const crash = async () => {
    await app.click("Launch game");
    await gameReport(profile);
    orderGame(profile, "print java.lang.IllegalStateException: the world went away", ...CLOSING, "exit 1");
    await app.find({ css: `${DIALOG} .crash-log` });
  };

  await crash();
  // Once round the dialog, from its first stop.
  const stops: string[] = [];
  await app.execute(() => document.querySelector<HTMLElement>(`[role=dialog] [aria-label='Close']`)?.focus());
  for (let stop = 0; stop < 8; stop++) {
    stops.push(await app.execute(() => document.activeElement?.getAttribute("aria-label") ?? ""));
    if (stops.at(-1) === "Game log") break;
    await app.press("Tab");
  }
  expect(stops).toContain("Game log");
  const scrolled = () => app.execute(() => document.querySelector(".crash-log")?.scrollTop);
  const before = await scrolled();
  // It opens on the log's end, where the error is.
  await app.press("PageUp");
  await waitFor("the log to scroll up", async () => (await scrolled()) !== before);

  // Of two mods, the first test turns one on: its crash names it, and no test follows.
  await app.click({ role: "button", name: "Find the broken mod", within: DIALOG });
  await app.waitUntilGone({ css: DIALOG });
  rmSync(join(profile, "sandbox-report.txt"));
  await crash();
  await app.find({ text: "That was the last test. Its crash ends the search.", within: DIALOG });
  await app.click({ role: "button", name: "See the result", within: DIALOG });
  await app.find("Suspect mod:");
});
