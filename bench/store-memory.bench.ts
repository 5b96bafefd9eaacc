// Opening and leaving the Store again and again, which builds and tears down its 3D stages each time, against the
// memory after the first visit. The web process's memory must not keep growing with the visits.
import { waitFor } from "../sandbox";
import { LauncherWindow } from "../tests/support/window";
import { report } from "./measure";
import { webProcessPssMb } from "./memory";

const VISITS = 20;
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
  return webProcessPssMb(window);
}

const window = await LauncherWindow.open({ motion: true });
try {
  await window.signInAsGuest();
  const figures: number[] = [];
  for (let visit = 1; visit <= VISITS; visit++) {
    figures.push(await visitStore(window));
    console.log(`After visit ${visit}: ${figures.at(-1)?.toFixed(1)} MB`);
  }
  const what = { name: `Web process memory (PSS) after ${VISITS} Store visits`, unit: "MB", goal: 1.1 };
  report({ ...what, referenceName: "after the first visit" }, figures.at(-1) ?? NaN, figures[0] ?? NaN);
} finally {
  await window.close();
}
