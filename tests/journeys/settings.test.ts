import { join } from "node:path";
import { expect, test } from "vitest";
import { bootstrap } from "../../sandbox/maker/bootstrap";
import { bringListedServersOnline } from "../../sandbox/public/minecraft-servers";
import { startWindow } from "../support";
import { gameReport } from "../support/game";
import { showLiveLog } from "./support/live-log";

const button = (name: string) => ({ role: "button", name });

test("changed settings reach a game joined from the Servers page, whose log shows live", async () => {
  // A minimized window cannot be driven.
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  await bringListedServersOnline(app.sandbox);
  await app.signInAsGuest();

  await app.click(button("Settings"));
  await app.click({ role: "slider", name: "Memory" });
  await app.press("Home", "ArrowRight");
  await app.find("1.5 GB");
  await app.type({ role: "textbox", name: "Java arguments" }, "-XX:+AlwaysPreTouch");

  await app.click(button("Servers"));
  await app.find("people are playing on this list right now.");
  await app.click(button("Play on Orvel Network"));
  const folder = join(app.home.gameDir, "instances", "1.8.9");
  const { jvm, game } = await gameReport(folder);
  expect(jvm).toEqual(expect.arrayContaining(["-Xmx1536M", "-XX:+AlwaysPreTouch"]));
  const [official] = app.sandbox.state(bootstrap).servers;
  expect(game.join(" ")).toContain(`--server ${official?.address.replace(":", " --port ")}`);

  await showLiveLog(app, folder, "A creeper is near");
});
