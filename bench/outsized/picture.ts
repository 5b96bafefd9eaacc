/** The page's memory while it shows pictures that declare far more pixels than their files hold. */
import { join } from "node:path";
import { Answer } from "../../sandbox/core";
import { putFile } from "../../sandbox/desktop/home";
import { modJar } from "../../sandbox/make/mod-jar";
import { outsizedPng } from "../../sandbox/make/outsized-png";
import { CDN } from "../../sandbox/public/modrinth/builds";
import { LauncherWindow } from "../../tests/support/window";
import { webProcessAnonymousMb } from "../memory";

export const PICTURE_SIDE = 20_000;
const SETTLE_MS = 3000;

const pause = (ms: number) => new Promise((settle) => setTimeout(settle, ms));

/** How many MB the web process grows by while `show` brings the pictures in, from the settled Mods page. */
async function growthMb(show: (window: LauncherWindow) => Promise<void>): Promise<number> {
  const window = await LauncherWindow.open();
  try {
    await window.signInAsGuest();
    await window.click({ role: "button", name: "Game" });
    await window.click({ role: "tab", text: "Mods" });
    await window.find("No mods yet");
    await pause(SETTLE_MS);
    const before = webProcessAnonymousMb(window);
    await show(window);
    await pause(SETTLE_MS);
    return webProcessAnonymousMb(window) - before;
  } finally {
    await window.close();
  }
}

/** Once the Mods page lists a mod whose icon, read by the launcher, is outsized. */
export function outsizedIconGrowthMb(): Promise<number> {
  return growthMb(async (window) => {
    const icon = outsizedPng(PICTURE_SIDE, PICTURE_SIDE);
    putFile(join(window.home.gameDir, "instances/1.8.9/mods/outsized.jar"), modJar({ id: "outsized", icon }));
    await window.find("1 of 1 on");
  });
}

/** Once the page browses mods whose icons, fetched by the page itself, are all outsized. */
export function outsizedBrowseIconsGrowthMb(): Promise<number> {
  const icon = outsizedPng(PICTURE_SIDE, PICTURE_SIDE);
  return growthMb(async (window) => {
    window.sandbox.script(`${CDN}/data/:id/icon.png`, {
      handle: () => new Answer(200, icon, { "content-type": "image/png" }),
    });
    await window.click({ role: "button", name: "Browse mods" });
    await window.find("Show more");
  });
}
