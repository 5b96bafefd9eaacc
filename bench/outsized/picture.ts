/** The page's memory while it shows pictures that declare far more pixels than their files hold. */
import { join } from "node:path";
import { Answer } from "../../sandbox/core";
import { putFile } from "../../sandbox/desktop/home";
import { modJar } from "../../sandbox/make/mod-jar";
import { outsizedPng } from "../../sandbox/make/outsized-png";
import { modrinth, MODRINTH_API } from "../../sandbox/public/modrinth";
import { CDN } from "../../sandbox/public/modrinth/builds";
import { search } from "../../sandbox/public/modrinth/search";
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

/** How a search answer may spell the address of an icon, each a way around a check that reads it otherwise. */
export const ICON_SPELLINGS = {
  addresses: (address: string) => address,
  "data values": (_: string, icon: Buffer) => `data:image/png;base64,${icon.toString("base64")}`,
  "addresses after a blank": (address: string) => ` ${address}`,
  "addresses with a tab in the scheme": (address: string) => `ht\t${address.slice(2)}`,
};

export type IconSpelling = keyof typeof ICON_SPELLINGS;

/** Once the page browses mods whose icons, outsized, are given in the search answer as `spelling` has them. */
export function outsizedBrowseIconsGrowthMb(spelling: IconSpelling): Promise<number> {
  const icon = outsizedPng(PICTURE_SIDE, PICTURE_SIDE);
  const spelled = ICON_SPELLINGS[spelling];
  return growthMb(async (window) => {
    window.sandbox.script(`${CDN}/data/:id/icon.png`, {
      handle: () => new Answer(200, icon, { "content-type": "image/png" }),
    });
    window.sandbox.script(`${MODRINTH_API}/search`, {
      handle: ({ query }) => {
        const answer = search(window.sandbox.state(modrinth).projects, query);
        return { ...answer, hits: answer.hits.map((hit) => ({ ...hit, icon_url: spelled(hit.icon_url, icon) })) };
      },
    });
    await window.click({ role: "button", name: "Browse mods" });
    await window.find("Show more");
  });
}
