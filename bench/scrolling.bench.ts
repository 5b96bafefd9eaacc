// Frames of a quick scroll through a full Screenshots page and a full Mods page, against a page of plain text as tall
// in the same window. Both are measured in the page, from one animation frame to the next, at 1280×800. Frame times
// suffer more from a busy machine than those of the plain page do, so the bench waits for a quiet one.
import { join } from "node:path";
import { putFiles } from "../sandbox/make/content";
import { modJar } from "../sandbox/make/mod-jar";
import { LauncherWindow } from "../tests/support/window";
import { waitForQuietMachine, watchLoad } from "./load";
import { compare } from "./measure";
import { putScreenshots } from "./screenshots";
import { plainScrollFrameMs, scrollFrameMs } from "./scrolling";

const SCREENSHOTS = 500;
/** The Mods page is measured at each size in turn, the jars of the next added to the folder that the page watches. */
const MODS = [300, 3_000] as const;
const PROFILE = "1.8.9";

function putMods(gameDir: string, from: number, to: number) {
  const folder = join(gameDir, "instances", PROFILE, "mods");
  const description = "Adds things to the game, and a few more. ".repeat(3);
  for (let index = from; index < to; index++) {
    putFiles(folder, { [`mod-${index}.jar`]: modJar({ id: `mod${index}`, description, authors: ["Someone"] }) });
  }
}

async function openTab(window: LauncherWindow, tab: string, shown: string) {
  await window.click({ role: "button", name: "Game" });
  await window.click({ role: "tab", name: tab });
  await window.find({ css: shown });
}

const window = await LauncherWindow.open({
  motion: true,
  prepare: ({ home }) => {
    putScreenshots(home.gameDir, PROFILE, SCREENSHOTS);
    putMods(home.gameDir, 0, MODS[0]);
  },
});
try {
  await window.signInAsGuest();
  await window.resize(1280, 800);
  await waitForQuietMachine();
  const load = watchLoad();
  const plain = { referenceName: "a page of plain text as tall", reference: () => plainScrollFrameMs(window) };

  await openTab(window, "Screenshots", ".shots-tile img");
  await compare({
    name: `A frame of scrolling ${SCREENSHOTS} screenshots`,
    ours: () => scrollFrameMs(window),
    ...plain,
    goal: 1.5,
  });

  await openTab(window, "Mods", ".content-row");
  let put: number = MODS[0];
  for (const mods of MODS) {
    putMods(window.home.gameDir, put, mods);
    put = mods;
    await window.find(`${mods} of ${mods} on`);
    const name = `A frame of scrolling ${mods.toLocaleString("en")} mods`;
    await compare({ name, ours: () => scrollFrameMs(window), ...plain, goal: 1.5 });
  }
  console.log(`  (${load.stop()})`);
} finally {
  await window.close();
}
