import { readdirSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { startWindow, waitFor } from "../support";
import { gameReport, orderGame } from "../support/game";

const DIALOG = "[role=dialog]";
const MISSING_TRELLIS = [
  "net.fabricmc.loader.impl.FormattedException: Some of your mods are incompatible with the game or each other!",
  "A potential solution has been determined:\\n\\t - Install trellis, any version.",
  "Mod 'Recipe Almanac' (recipe-almanac) 1.0.0 requires any version of trellis, which is missing!",
];

test("a game that crashes for a missing mod gets it installed by the crash dialog", async () => {
  // A minimized window cannot be driven.
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  await app.signInAsGuest();
  const profile = join(app.home.gameDir, "instances/1.8.9");

  await app.click("Launch game");
  await gameReport(profile);
  orderGame(profile, ...MISSING_TRELLIS.map((line) => `print ${line}` as const), "exit 1");

  await app.find({ text: "Recipe Almanac needs trellis", within: DIALOG });
  await app.find({ text: "Sent to the Orvel team automatically", within: DIALOG });
  await app.click({ role: "button", name: "Fix it for me", within: DIALOG });
  await app.find({ text: "Press Play to try again.", within: DIALOG });
  const jars = () => readdirSync(join(profile, "mods")).filter((file) => file.endsWith(".jar"));
  await waitFor("the missing mod", () => jars().some((file) => file.includes("trellis")));

  await app.click({ role: "button", name: "Close", within: DIALOG });
  await app.waitUntilGone({ css: DIALOG });
  expect(await app.call("mods_list", { version: "1.8.9" })).toContainEqual(expect.objectContaining({ enabled: true }));
});
