// Large Screenshots and Mods pages, at today's sizes and at ten times them: frames of a quick scroll against a page of
// plain text as tall in the same window, the time from a click on the page's tab to its first rows, and the page's
// memory after one scroll through the whole page. Frames are measured in the page, from one animation frame to the
// next, at 1280×800. Frame times suffer more from a busy machine than those of the plain page do, so the bench waits
// for a quiet one.
import { join } from "node:path";
import { putFiles } from "../sandbox/make/content";
import { modJar } from "../sandbox/make/mod-jar";
import { LauncherWindow } from "../tests/support/window";
import { firstShownMs } from "./frames";
import { waitForQuietMachine, watchLoad } from "./load";
import { compare, median, report } from "./measure";
import { settledWebProcessAnonymousMb } from "./memory";
import { putScreenshots } from "./screenshots";
import { plainScrollFrameMs, scrollFrameMs, scrollThrough } from "./scrolling";

const PROFILE = "1.8.9";
/** Today's sizes and ten times them. */
const SIZES = [1, 10] as const;
const FIRST_ROWS_MS = 500;
const FIRST_ROWS_ROUNDS = 3;
/**
 * Flat in the number of rows: after a scroll down ten times the rows, as far as through today's, the web process holds
 * at most a quarter more than after that scroll through today's. Its growth at today's size is within the readings'
 * own swing (some 15 MB either way), so a ratio of growths would divide by noise; the whole process, some 130 MB in
 * every window before its page opens, is a steady reference. A quarter of it leaves room for the list itself (some
 * 200 bytes an entry), but not for anything that every row keeps, such as its elements or its picture.
 *
 * Both scroll the same distance because the engine's memory grows with the rows mounted and unmounted on the way and
 * levels off after a few passes, whatever the page: 5,000 tile-like elements of plain markup, mounted and taken away
 * again a screenful a frame with no script framework and no picture, left the web process 57 MB larger, while a bare
 * block as tall as 5,000 screenshots, scrolled through, left it no larger. A whole scroll through ten times the rows
 * would measure that distance rather than the rows.
 */
const MEMORY_GOAL = 1.25;
const SCROLL_ROUNDS = 3;

interface LargePage {
  tab: "Screenshots" | "Mods";
  /** How many of its entries make today's page. */
  usual: number;
  noun: string;
  /** An element of the page's first rows. */
  row: string;
  put(gameDir: string, count: number): void;
}

const MOD_DESCRIPTION = "Adds things to the game, and a few more. ".repeat(3);
/** Made on first use and kept, so that every size writes the same jars. */
const jars = new Map<number, Buffer>();

function jarOf(index: number): Buffer {
  let jar = jars.get(index);
  if (!jar) {
    jar = modJar({ id: `mod${index}`, description: MOD_DESCRIPTION, authors: ["Someone"] });
    jars.set(index, jar);
  }
  return jar;
}

function putMods(gameDir: string, count: number) {
  const folder = join(gameDir, "instances", PROFILE, "mods");
  for (let index = 0; index < count; index++) putFiles(folder, { [`mod-${index}.jar`]: jarOf(index) });
}

const PAGES: LargePage[] = [
  {
    tab: "Screenshots",
    usual: 500,
    noun: "screenshots",
    row: ".shots-tile",
    put: (gameDir, count) => putScreenshots(gameDir, PROFILE, count),
  },
  { tab: "Mods", usual: 300, noun: "mods", row: ".content-row", put: putMods },
];

const counted = (count: number, noun: string) => `${count.toLocaleString("en")} ${noun}`;

async function leaveForVersions(window: LauncherWindow) {
  await window.click({ role: "button", name: "Game" });
  await window.click({ role: "tab", name: "Versions" });
}

/** The median time from a click on the tab to its first rows, the page opened afresh each round. */
async function firstRowsMs(window: LauncherWindow, page: LargePage): Promise<number> {
  const times: number[] = [];
  for (let round = 0; round < FIRST_ROWS_ROUNDS; round++) {
    await leaveForVersions(window);
    times.push(await firstShownMs(window, page.row, () => window.click({ role: "tab", name: page.tab })));
    await window.find({ css: page.row });
  }
  return median(times);
}

/**
 * Measures one page at one size in a window of its own, and answers the web process's memory after a scroll down it,
 * `distance` pixels or through the whole page, and the distance scrolled.
 */
async function measurePage(
  page: LargePage,
  count: number,
  distance?: number,
): Promise<{ memoryMb: number; scrolled: number }> {
  const window = await LauncherWindow.open({ motion: true, prepare: ({ home }) => page.put(home.gameDir, count) });
  try {
    await window.signInAsGuest();
    await window.resize(1280, 800);
    const load = watchLoad();
    const what = counted(count, page.noun);
    const firstMs = await firstRowsMs(window, page);
    report(
      { name: `From the tab to the first rows of ${what}`, referenceName: "500 ms", goal: 1 },
      firstMs,
      FIRST_ROWS_MS,
    );
    const scrolled = await scrollThrough(window, distance);
    const memoryMb = await settledWebProcessAnonymousMb(window);

    await compare({
      name: `A frame of scrolling ${what}`,
      ours: () => scrollFrameMs(window),
      referenceName: "a page of plain text as tall",
      reference: () => plainScrollFrameMs(window),
      goal: 1.5,
      rounds: SCROLL_ROUNDS,
    });
    console.log(`  (${load.stop()})`);
    return { memoryMb, scrolled };
  } finally {
    await window.close();
  }
}

await waitForQuietMachine();
for (const page of PAGES) {
  const usual = await measurePage(page, page.usual * SIZES[0]);
  const large = await measurePage(page, page.usual * SIZES[1], usual.scrolled);
  report(
    {
      name: `Web process memory after scrolling down ${counted(page.usual * SIZES[1], page.noun)} as far`,
      referenceName: `the same through ${counted(page.usual, page.noun)}`,
      goal: MEMORY_GOAL,
      unit: "MB",
    },
    large.memoryMb,
    usual.memoryMb,
  );
}
