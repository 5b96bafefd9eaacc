/** The page's memory while it lists a mod whose icon declares far more pixels than its file holds. */
import { join } from "node:path";
import { putFile } from "../../sandbox/desktop/home";
import { modJar } from "../../sandbox/make/mod-jar";
import { outsizedPng } from "../../sandbox/make/outsized-png";
import { LauncherWindow } from "../../tests/support/window";
import { webProcessAnonymousMb } from "../memory";

export const PICTURE_SIDE = 20_000;
const SETTLE_MS = 3000;

const pause = (ms: number) => new Promise((settle) => setTimeout(settle, ms));

/** How many MB the web process grows by once the Mods page shows the mod. */
export async function outsizedIconGrowthMb(): Promise<number> {
  const window = await LauncherWindow.open();
  try {
    await window.signInAsGuest();
    await window.click({ role: "button", name: "Game" });
    await window.click({ role: "tab", text: "Mods" });
    await window.find("No mods yet");
    await pause(SETTLE_MS);
    const before = webProcessAnonymousMb(window);
    const icon = outsizedPng(PICTURE_SIDE, PICTURE_SIDE);
    putFile(join(window.home.gameDir, "instances/1.8.9/mods/outsized.jar"), modJar({ id: "outsized", icon }));
    await window.find("1 of 1 on");
    await pause(SETTLE_MS);
    return webProcessAnonymousMb(window) - before;
  } finally {
    await window.close();
  }
}
