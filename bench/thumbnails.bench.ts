// Many blocking commands asked at once: small copies of every screenshot of a gallery, as a long scroll asks for them.
// The launcher's threads and its memory are watched meanwhile, against what it holds at rest.
import { rmSync } from "node:fs";
import { join } from "node:path";
import { Launcher } from "../tests/support/launcher";
import { report, timed } from "./measure";
import { peakMemoryMb, residentMemoryMb, resetPeakMemory } from "./memory";
import { threadCount } from "./processes";
import { putScreenshots } from "./screenshots";

const USUAL = 120;
const HUGE = 1200;
const MEMORY_BUDGET_MB = 100;
/** The most threads that the answers may add to those at rest. */
const THREAD_BUDGET = 16;
const PROFILE = "1.8.9";
const SAMPLE_MS = 5;

interface Screenshot {
  id: string;
}

const launcher = await Launcher.open();
const pid = launcher.pid ?? 0;

/** Asks for the first `count` thumbnails at once, afresh, and answers the most threads seen meanwhile. */
async function askAtOnce(screenshots: Screenshot[], count: number) {
  rmSync(join(launcher.home.appDataDir, "thumbnails"), { recursive: true, force: true });
  let threads = threadCount(pid);
  const sampler = setInterval(() => (threads = Math.max(threads, threadCount(pid))), SAMPLE_MS);
  const ms = await timed(() =>
    Promise.all(screenshots.slice(0, count).map(({ id }) => launcher.call("screenshots_thumbnail", { id }))),
  );
  clearInterval(sampler);
  return { threads, ms };
}

async function measure(screenshots: Screenshot[], count: number, restingThreads: number, restingMb: number) {
  resetPeakMemory(pid);
  const { threads, ms } = await askAtOnce(screenshots, count);
  const thread = { referenceName: "the budget", goal: 1, unit: "threads" };
  report(
    { name: `Threads added while ${count} thumbnails are asked at once`, ...thread },
    threads - restingThreads,
    THREAD_BUDGET,
  );
  const memory = { referenceName: "the budget", goal: 1, unit: "MB" };
  report({ name: `Peak memory above rest meanwhile`, ...memory }, peakMemoryMb(pid) - restingMb, MEMORY_BUDGET_MB);
  report({ name: `Memory kept above rest afterwards`, ...memory }, residentMemoryMb(pid) - restingMb, MEMORY_BUDGET_MB);
  return ms;
}

try {
  putScreenshots(launcher.home.gameDir, PROFILE, HUGE);
  const screenshots = await launcher.call<Screenshot[]>("screenshots_list");
  const restingThreads = threadCount(pid);
  const restingMb = residentMemoryMb(pid);
  const usualMs = await measure(screenshots, USUAL, restingThreads, restingMb);
  const hugeMs = await measure(screenshots, HUGE, restingThreads, restingMb);
  report(
    { name: `Making ${HUGE} thumbnails`, referenceName: `linear growth from ${USUAL}`, goal: 1.25 },
    hugeMs,
    (usualMs * HUGE) / USUAL,
  );
} finally {
  await launcher.close();
}
