import { join } from "node:path";
import { setTimeout as delay } from "node:timers/promises";
import { expect, test } from "vitest";
import { LIBRARIES, RESOURCES } from "../../sandbox/public/mojang/store";
import { GUEST_NAME, startWindow, type LauncherWindow } from "../support";
import { gameReport } from "../support/game";
import { expectActionsClear, expectFloatingClear } from "../support/toasts";

const button = (name: string) => ({ role: "button", name });
const PROGRESS_PANEL = { css: ".launch-panel" };
/** A shorter game is not counted, and the real window runs on the real clock. */
const SHORTEST_SESSION_MS = 20_000;
// A minimized window cannot be driven.
const settings = { afterLaunch: "keep" };

const profileFolder = (app: LauncherWindow, id: string) => join(app.home.gameDir, "instances", id);

test("a guest picks a version, plays it, stops it and finds the playtime", async () => {
  const app = await startWindow({ settings });
  await app.click("Play without it");
  await app.type({ role: "textbox", name: "Player name" }, GUEST_NAME);
  await app.type({ role: "textbox", name: "Password (optional)" }, "");
  await app.press("Enter");

  await app.click(button("Change version"));
  await app.click({ css: ".family-card", text: "1.20" });
  const releaseAssets = app.sandbox.hold(`${RESOURCES}/*`);
  await app.click(button("Install & Play"));
  await app.find({ text: "Downloading Minecraft files", within: PROGRESS_PANEL.css });
  releaseAssets();

  await app.find("In game");
  const longEnough = delay(SHORTEST_SESSION_MS);
  const { game, env } = await gameReport(profileFolder(app, "1.20.4"));
  expect(game.slice(0, 4)).toEqual(["--username", GUEST_NAME, "--version", "Orvel 1.20.4"]);
  expect(env.ORVEL_TOKEN).toBeTruthy();
  await app.waitUntilGone(PROGRESS_PANEL);

  await longEnough;
  await app.click("In game");
  await app.click("1 min of play");
  await app.click(button("See all stats"));
  await app.find({ text: "1.20.4", within: "[role=dialog]" });
  expect(await app.call("running_instances")).toEqual([]);
});

test("after an unreachable service, a failed download and a cancel, the game still starts", async () => {
  const app = await startWindow({ settings });
  await app.signInAsGuest();

  const bringServiceBack = app.sandbox.script("/api/v1/client/manifest", { drop: true });
  await app.click("Launch game");
  await app.find("Couldn't start the game");
  bringServiceBack();

  const repairDownloads = app.sandbox.script(`${LIBRARIES}/*`, { status: 404 });
  await app.click("Launch game");
  await app.find("404");
  await app.waitUntilGone(PROGRESS_PANEL);
  repairDownloads();

  const releaseDownloads = app.sandbox.hold(`${LIBRARIES}/*`);
  await app.click(button("Game"));
  await app.click(button("Install without playing"));
  await app.find({ text: "Downloading", within: ".version-progress" });
  await app.click(button("Cancel"));
  await app.find("Install cancelled");
  releaseDownloads();

  await app.click(button("Install & Play"));
  await gameReport(profileFolder(app, "1.8.9"));
});

test("the panel of a launch that installs first covers none of the cards of Versions and Home", async () => {
  const app = await startWindow({ settings });
  await app.signInAsGuest();
  await app.click(button("Game"));
  await app.click({ role: "tab", text: "Versions" });
  await app.find({ css: ".family-card" });
  const pageHeight = () => app.execute(() => document.querySelector(".page-area")?.clientHeight);
  // The size at which the checks below end.
  await app.resize(1280, 800);
  const fullHeight = await pageHeight();

  const releaseAssets = app.sandbox.hold(`${RESOURCES}/*`);
  await app.click(button("Install & Play"));
  await app.find({ text: "Downloading Minecraft files", within: PROGRESS_PANEL.css });
  await expectFloatingClear(app, PROGRESS_PANEL.css, "versions");
  // The toasts of the meantime stand clear of the panel as well as of the page.
  await expectActionsClear(app, "versions while a game gets ready", true);
  await app.click(button("Home"));
  await app.find({ css: ".lp-launch-main" });
  await expectFloatingClear(app, PROGRESS_PANEL.css, "home");
  releaseAssets();
  await app.waitUntilGone(PROGRESS_PANEL);
  // The page has its room back.
  expect(await pageHeight()).toBe(fullHeight);
});
