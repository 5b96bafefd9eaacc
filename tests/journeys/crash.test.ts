import { readdirSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { publishWithXmlConsole } from "../../sandbox/public/mojang/logging";
import { SERVER_THREAD_CRASH } from "../../web/src/features/crash/testingReports";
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
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  await app.signInAsGuest();
  const profile = join(app.home.gameDir, "instances/1.8.9");
  for (const id of ["lantern", "compass"]) putFile(join(profile, `mods/${id}.jar`), modJar({ id }));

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
