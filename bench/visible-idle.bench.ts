// What the launcher costs while its window is shown and nobody touches it: the processor time of all its processes on
// Home, the Locker and the Store, each measured once the page has settled, against a budget of one core's time.
// Without a graphics card the web view paints every frame on the processor, so each animation that keeps running
// shows here. The same pages are measured again with Reduce animations on, where nothing should move at all.
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { watchLoad } from "./load";
import { report } from "./measure";
import { processesOf } from "./processes";
import { processorPercent } from "./processor";

const SETTLE_MS = 5000;
const MEASURE_MS = 20_000;

interface Visit {
  page: string;
  open(window: LauncherWindow): Promise<void>;
  /** The most of one core, in percent, with animations on. */
  budget: number;
}

/** Runs inside the page: whether the page of that tab is shown, with its stage. The page before stays a moment. */
const stageDrawn = (tab: string) =>
  document.querySelector(`.page-area[aria-label="${tab}"] .skin-stage canvas`) !== null;

async function openCosmetics(window: LauncherWindow, tab: string) {
  await window.click({ role: "button", name: "Cosmetics" });
  await window.click({ role: "tab", text: tab });
  await waitFor("the stage", () => window.execute(stageDrawn, tab));
}

const VISITS: Visit[] = [
  { page: "Home", open: (window) => window.find("Launch game").then(() => {}), budget: 10 },
  { page: "the Locker", open: (window) => openCosmetics(window, "Locker"), budget: 15 },
  { page: "the Store", open: (window) => openCosmetics(window, "Store"), budget: 15 },
];
const REDUCED_BUDGET = 2;

async function measurePages(motion: boolean) {
  const window = await LauncherWindow.open({ motion });
  try {
    await window.signInAsGuest();
    for (const { page, open, budget } of VISITS) {
      await open(window);
      await new Promise((settle) => setTimeout(settle, SETTLE_MS));
      const load = watchLoad();
      const percent = await processorPercent(processesOf(window), MEASURE_MS);
      const name = `Processor time, visible and idle on ${page}, ${motion ? "animations on" : "animations reduced"}`;
      const limit = motion ? budget : REDUCED_BUDGET;
      report({ name, referenceName: `${limit}% of one core`, goal: 1, unit: "%" }, percent, limit);
      console.log(`  (${load.stop()})`);
    }
  } finally {
    await window.close();
  }
}

await measurePages(true);
await measurePages(false);
