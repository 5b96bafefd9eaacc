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

// The best-known guide's flags, pasted as published with the heap it asks each player to choose, and a time zone.
const GUIDE_FLAGS =
  "-Xms1G -Xmx1G -XX:+UseG1GC -XX:+ParallelRefProcEnabled -XX:MaxGCPauseMillis=200 -XX:+UnlockExperimentalVMOptions " +
  "-XX:+DisableExplicitGC -XX:+AlwaysPreTouch -XX:G1NewSizePercent=30 -XX:G1MaxNewSizePercent=40 " +
  "-XX:G1HeapRegionSize=8M -XX:G1ReservePercent=20 -XX:G1HeapWastePercent=5 -XX:G1MixedGCCountTarget=4 " +
  "-XX:InitiatingHeapOccupancyPercent=15 -XX:G1MixedGCLiveThresholdPercent=90 -XX:G1RSetUpdatingPauseTimePercent=5 " +
  "-XX:SurvivorRatio=32 -XX:+PerfDisableSharedMem -XX:MaxTenuringThreshold=1 " +
  "-Dusing.aikars.flags=https://mcflags.emc.gs -Daikars.new.flags=true -Duser.timezone=Europe/Berlin";

test("the flags that players paste from the best-known guide start the game", async () => {
  const app = await startWindow({ settings: { afterLaunch: "keep" } });
  await app.signInAsGuest();

  await app.click(button("Settings"));
  await app.type({ role: "textbox", name: "Java arguments" }, GUIDE_FLAGS);
  await app.click(button("Home"));
  await app.click("Launch game");
  await app.find("In game");
  const { jvm } = await gameReport(join(app.home.gameDir, "instances", "1.8.9"));
  expect(jvm).toEqual(expect.arrayContaining(GUIDE_FLAGS.split(" ")));
});
