// The launcher's memory after many messages to its window's page: answers to calls that the page makes, and messages
// that the maker's service pushes over the page's live connection, each of 1 kB. Every answer, event and channel
// message crosses to the page the same way, so nothing of one may stay behind: the launcher may grow by no more than a
// fixed budget, whatever the count. The memory that the launcher made itself is counted, after a warm-up in which its
// caches and the page's reach their working size.
import { waitFor } from "../sandbox";
import { isConnected, pushTo } from "../sandbox/maker/realtime";
import { player } from "../sandbox/maker/social/people";
import { LauncherWindow } from "../tests/support/window";
import { report } from "./measure";
import { anonymousMbOf } from "./memory";
import { callFromPage } from "./page-calls";
import { launcherOf } from "./processes";

const MESSAGES = 100_000;
const WARM_UP = 5_000;
const GROWTH_BUDGET_MB = 10;
const FILLER = "x".repeat(1000);
/** Pushed in bursts, each heard in full by the page before the next, so that no queue on the way grows long. */
const BURST = 1000;

/** Runs inside the page: counts the live messages of the bench that reach it, from now on. */
function countFillersInPage() {
  const wire = window as unknown as { orvelWindow: { deliver(lines: string): void }; fillers: number };
  const { deliver } = wire.orvelWindow;
  wire.fillers = 0;
  wire.orvelWindow.deliver = (lines) => {
    wire.fillers += lines.split('"type":"bench-filler"').length - 1;
    deliver(lines);
  };
}

const fillersHeard = () => (window as unknown as { fillers: number }).fillers;

async function pushFillers(window: LauncherWindow, uuid: string, count: number) {
  const heard = await window.execute(fillersHeard);
  for (let sent = 0; sent < count; sent += BURST) {
    for (let index = 0; index < BURST; index++) pushTo(window.sandbox, uuid, { type: "bench-filler", text: FILLER });
    await waitFor(
      "the page to hear the burst",
      async () => (await window.execute(fillersHeard)) >= heard + sent + BURST,
    );
  }
}

/** How many MB the launcher grows by through `work`, done once beforehand as a warm-up of `WARM_UP`. */
async function growthMb(window: LauncherWindow, work: (count: number) => Promise<void>): Promise<number> {
  const pid = launcherOf(window);
  await work(WARM_UP);
  const before = anonymousMbOf(pid);
  await work(MESSAGES);
  return anonymousMbOf(pid) - before;
}

const window = await LauncherWindow.open();
try {
  const { uuid } = player(window.sandbox, (await window.signInAsGuest()).name);
  await waitFor("the live connection", () => isConnected(window.sandbox, uuid));
  const budget = { referenceName: "the budget", goal: 1, unit: "MB" };
  const answers = await growthMb(window, (count) => callFromPage(window, "settings_get", count));
  report(
    { name: `The launcher's growth after ${MESSAGES.toLocaleString("en")} answers`, ...budget },
    answers,
    GROWTH_BUDGET_MB,
  );
  await window.execute(countFillersInPage);
  const pushed = await growthMb(window, (count) => pushFillers(window, uuid, count));
  const name = `The launcher's growth after ${MESSAGES.toLocaleString("en")} live messages of 1 kB`;
  report({ name, ...budget }, pushed, GROWTH_BUDGET_MB);
} finally {
  await window.close();
}
