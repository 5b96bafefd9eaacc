// From process start to a Home that a player can use, against a bare WebKitGTK window showing an empty page. Both are
// started through WebDriver, which each pays alike, each on a private desktop of its own.
import { readFileSync } from "node:fs";
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { compare, median, report, timed } from "./measure";
import { processesOf } from "./processes";

const KB = 1024;
const MB = 1_000_000;
const SETTLE_MS = 3000;

/** Runs inside the page: whether the Home's launch button is there and may be pressed. */
function homeIsUsable(): boolean {
  const buttons = [...document.querySelectorAll("button")];
  return buttons.some((button) => button.textContent?.includes("Launch game") && !button.disabled);
}

async function startUntil(window: LauncherWindow, ready: () => Promise<unknown>): Promise<number> {
  await window.stop();
  return timed(async () => {
    await window.start();
    await ready();
  });
}

/** The proportional memory of the program and the web processes it made. */
function totalPssMb(window: LauncherWindow): number {
  const pss = processesOf(window).map((pid) => {
    try {
      return Number(/^Pss:\s*(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1] ?? 0);
    } catch {
      return 0;
    }
  });
  return (pss.reduce((sum, kb) => sum + kb, 0) * KB) / MB;
}

async function settledPssMb(window: LauncherWindow, ready: () => Promise<unknown>): Promise<number> {
  const figures: number[] = [];
  for (let round = 0; round < 3; round++) {
    await startUntil(window, ready);
    await new Promise((settle) => setTimeout(settle, SETTLE_MS));
    figures.push(totalPssMb(window));
  }
  return median(figures);
}

const launcher = await LauncherWindow.open();
const bare = await LauncherWindow.open({ program: "bare-window" });
const homeReady = () => waitFor("a usable Home", () => launcher.execute(homeIsUsable));
const blankReady = async () => undefined;

try {
  await launcher.signInAsGuest();
  await homeReady();
  await compare({
    name: "From process start to a usable Home",
    ours: () => startUntil(launcher, homeReady),
    referenceName: "a bare WebKitGTK window on an empty page",
    reference: () => startUntil(bare, blankReady),
    goal: 1.6,
    rounds: 7,
  });
  const memory = { referenceName: "the bare window", goal: 1.4, unit: "MB" };
  const bareMemory = await settledPssMb(bare, blankReady);
  report({ name: "Memory of all processes (PSS)", ...memory }, await settledPssMb(launcher, homeReady), bareMemory);
} finally {
  await Promise.all([launcher.close(), bare.close()]);
}
