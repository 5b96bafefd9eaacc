// From process start to a Home that a player can use, against a bare WebKitGTK window showing an empty page. Both are
// started through WebDriver, which each pays alike, each on a private desktop of its own, and each is then asked for
// its own readiness alone, every 20 ms. The tests' setup of a started page (a finished tour, reduced motion) is kept
// from the first start and not timed.
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { compare, median, report, timed } from "./measure";
import { totalPssMb } from "./memory";

const SETTLE_MS = 3000;

/** Runs inside the page: whether the Home's launch button is there and may be pressed. */
function homeIsUsable(): boolean {
  const buttons = [...document.querySelectorAll("button")];
  return buttons.some((button) => button.textContent?.includes("Launch game") && !button.disabled);
}

async function startUntil(window: LauncherWindow, ready: () => Promise<unknown>): Promise<number> {
  await window.stop();
  return timed(async () => {
    await window.launch();
    await ready();
  });
}

/**
 * Times one start, then stops the program again. Our window goes on loading pictures for a while after Home is
 * usable; left running, that work fell on the bare window's start that came next, which then read slower by as much
 * as a fifth, and more so the sooner Home was usable. Each start now has the machine to itself; what is timed is
 * the same.
 */
async function startAlone(window: LauncherWindow, ready: () => Promise<unknown>): Promise<number> {
  const took = await startUntil(window, ready);
  await window.stop();
  return took;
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
const blankReady = () => waitFor("the empty page", () => bare.execute(() => document.readyState === "complete"));

try {
  await launcher.signInAsGuest();
  await bare.start();
  await homeReady();
  await compare({
    name: "From process start to a usable Home",
    ours: () => startAlone(launcher, homeReady),
    referenceName: "a bare WebKitGTK window on an empty page",
    reference: () => startAlone(bare, blankReady),
    goal: 1.25,
    rounds: 11,
  });
  const memory = { referenceName: "the bare window", goal: 1.4, unit: "MB" };
  const bareMemory = await settledPssMb(bare, blankReady);
  report({ name: "Memory of all processes (PSS)", ...memory }, await settledPssMb(launcher, homeReady), bareMemory);
} finally {
  await Promise.all([launcher.close(), bare.close()]);
}
