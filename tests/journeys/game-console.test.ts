import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { publishWithXmlConsole } from "../../sandbox/public/mojang/logging";
import { startWindow, waitFor } from "../support";
import { gameReport, orderGame } from "../support/game";
import { showLiveLog } from "./support/live-log";

test("a game of the Orvel client with an XML console answers a switch, and its log shows plain lines", async () => {
  // A minimized window cannot be driven.
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  publishWithXmlConsole(app.sandbox, "1.8.9");
  await app.signInAsGuest();

  await app.click("Launch game");
  const folder = join(app.home.gameDir, "instances", "1.8.9");
  const { env } = await gameReport(folder);
  const [{ id }] = JSON.parse(env.ORVEL_ACCOUNTS ?? "") as [{ id: string }];
  const nonce = "e".repeat(32);
  orderGame(folder, `print [OrvelSwitch] ${env.ORVEL_IPC_KEY} ${JSON.stringify({ id, nonce })}`);
  await waitFor("the answer", () => existsSync(join(env.ORVEL_SWITCH_DIR ?? "", `${nonce}.json`)));

  await showLiveLog(app, folder, "A creeper is near");
  const shown = await app.text({ css: ".settings-log" });
  expect(shown).toMatch(/^\[\d\d:\d\d:\d\d\] \[Render thread\/INFO\]: Setting user: /m);
  expect(shown).toMatch(/^\[\d\d:\d\d:\d\d\] \[Render thread\/INFO\]: A creeper is near$/m);
  expect(shown).not.toContain("log4j:");
});
