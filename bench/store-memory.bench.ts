// Opening and leaving the Store again and again, which builds and tears down its 3D stages each time. The web process's
// memory must not keep growing with the visits.
//
// The web process grows over its first twenty or so visits while the script heap, the compiled code and the caches
// reach their working size; the bench prints that growth too. The last visits are held against those just after the
// warm-up, as medians, which damp the swing of what the collectors have yet to free. The memory that the web process
// made itself is counted: the libraries' pages move in and out of its proportional and private figures whenever other
// programs on the machine map them. On a busy machine the collector falls behind the visits, so the bench waits for a
// quiet one.
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { waitForQuietMachine, watchLoad } from "./load";
import { median, report } from "./measure";
import { webProcessAnonymousMb } from "./memory";

const WARM_UP_VISITS = 20;
const VISITS = 40;
/** How many visits of each end are compared. */
const SAMPLED = 5;
const SHOWN_MS = 3000;
const SETTLE_MS = 2000;

/** Runs inside the page: whether the featured banner's stage is there with its canvas. */
function stageShown(): boolean {
  return document.querySelector(".banner .skin-stage canvas") !== null;
}

const pause = (ms: number) => new Promise((settle) => setTimeout(settle, ms));

async function visitStore(window: LauncherWindow): Promise<number> {
  await window.click({ role: "button", name: "Cosmetics" });
  await window.click({ role: "tab", text: "Store" });
  await waitFor("the featured stage", () => window.execute(stageShown));
  await pause(SHOWN_MS);
  await window.click({ role: "button", name: "Home" });
  await window.find("Launch game");
  await pause(SETTLE_MS);
  return webProcessAnonymousMb(window);
}

const window = await LauncherWindow.open({ motion: true });
try {
  await window.signInAsGuest();
  await waitForQuietMachine();
  const load = watchLoad();
  const figures: number[] = [];
  for (let visit = 1; visit <= VISITS; visit++) {
    figures.push(await visitStore(window));
    console.log(`After visit ${visit}: ${figures.at(-1)?.toFixed(1)} MB`);
  }
  const warm = median(figures.slice(WARM_UP_VISITS - SAMPLED, WARM_UP_VISITS));
  console.log(
    `Warm-up: ${figures[0]?.toFixed(1)} MB after the first visit, ${warm.toFixed(1)} MB after ${WARM_UP_VISITS}`,
  );
  const what = { name: `Web process anonymous memory after ${VISITS} Store visits`, unit: "MB", goal: 1.1 };
  report({ ...what, referenceName: `after ${WARM_UP_VISITS}` }, median(figures.slice(-SAMPLED)), warm);
  console.log(`  (${load.stop()})`);
} finally {
  await window.close();
}
