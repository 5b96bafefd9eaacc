// Frames of a quick scroll through a full Screenshots page and a full Mods page, against a page of plain text as tall
// in the same window. Both are measured in the page, from one animation frame to the next, at 1280×800. Frame times
// suffer more from a busy machine than those of the plain page do, so the bench waits for a quiet one.
import { join } from "node:path";
import { putFiles } from "../sandbox/make/content";
import { drawScenery } from "../sandbox/make/scenery";
import { modJar } from "../sandbox/make/mod-jar";
import { LauncherWindow } from "../tests/support/window";
import { waitForQuietMachine, watchLoad } from "./load";
import { compare } from "./measure";
import { plainScrollFrameMs, scrollFrameMs } from "./scrolling";

const SCREENSHOTS = 500;
const MODS = 300;
/** Distinct pictures; the files repeat them, and each file is still read and decoded on its own. */
const PICTURES = 25;
/** As the game takes them in a full-HD window: 1920×1080. */
const PICTURE_SCALE = 12;
const PROFILE = "1.8.9";
const HOUR_MS = 3_600_000;

function putScreenshots(gameDir: string) {
  const pictures = Array.from({ length: PICTURES }, (_, index) =>
    drawScenery(`view ${index}`, undefined, PICTURE_SCALE).png(),
  );
  const folder = join(gameDir, "instances", PROFILE, "screenshots");
  for (let index = 0; index < SCREENSHOTS; index++) {
    const name = `2026-12-${String(1 + (index % 28)).padStart(2, "0")}_${index}.png`;
    putFiles(folder, { [name]: pictures[index % PICTURES] ?? Buffer.alloc(0) }, index * HOUR_MS);
  }
}

function putMods(gameDir: string) {
  const folder = join(gameDir, "instances", PROFILE, "mods");
  const description = "Adds things to the game, and a few more. ".repeat(3);
  for (let index = 0; index < MODS; index++) {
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
    putScreenshots(home.gameDir);
    putMods(home.gameDir);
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
  await compare({ name: `A frame of scrolling ${MODS} mods`, ours: () => scrollFrameMs(window), ...plain, goal: 1.5 });
  console.log(`  (${load.stop()})`);
} finally {
  await window.close();
}
