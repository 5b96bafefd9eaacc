// Opening the Servers page on a long list in the real window: every server pinged, the answers shown as they come.
// The longest frame meanwhile, and the launcher's threads, at today's size and at ten times it, in one run. An empty
// list shows what opening the page costs without its cards: the tab switch, the heading and the toolbar. Then, once
// every answer is in, the longest frame of scrolling down to the last card a screenful a frame, and a frame of
// scrolling with the wheel against a page of plain text as tall.
import { waitFor } from "../sandbox";
import { bootstrap } from "../sandbox/maker/bootstrap";
import type { ListedServer } from "../web/src/service/areas/listedServer";
import { startMinecraftServer } from "../sandbox/public/minecraft-servers";
import { LauncherWindow } from "../tests/support/window";
import { longestFrameMs } from "./frames";
import { waitForQuietMachine, watchLoad } from "./load";
import { compare, report } from "./measure";
import { processesOf, processName, threadCount } from "./processes";
import { plainScrollFrameMs, scrollFrameMs, scrollThrough } from "./scrolling";

const SIZES = [0, 100, 1000];
/** Peers that answer; the listed servers share them, each under its own entry. */
const PEERS = 20;
const FRAME_BUDGET_MS = 100;
const THREAD_BUDGET = 16;
/** As for the other long pages: a frame of scrolling costs at most half again what plain text costs. */
const PLAIN_PAGE_GOAL = 1.5;
const SCROLL_ROUNDS = 3;
const SAMPLE_MS = 20;
const budget = { referenceName: "the budget", goal: 1 };

const window = await LauncherWindow.open({ motion: true });

async function listServers(count: number, addresses: string[]) {
  const servers: ListedServer[] = Array.from({ length: count }, (_, index) => ({
    id: `server-${index}`,
    name: `Server ${index}`,
    address: addresses[index % addresses.length] ?? "",
    region: ["EU", "NA", "LATAM"][index % 3] ?? "EU",
    tags: ["Survival"],
    description: "A server with a long list of friends.",
  }));
  window.sandbox.state(bootstrap).servers = servers;
  await window.reload();
  // The launcher's own start after the reload is no part of opening the page.
  await window.find({ role: "button", name: "Servers" });
  await window.settle();
}

/** Runs inside the page. */
const scrollHeight = () => document.querySelector(".page-area")?.scrollHeight ?? 0;

/** Down to the last card: the list grows while it is scrolled, so until its height stays. */
async function scrollToTheEnd() {
  for (let height = -1; height !== (await window.execute(scrollHeight));) {
    height = await window.execute(scrollHeight);
    await scrollThrough(window);
  }
}

/** Runs inside the page. */
const refreshed = () =>
  document.querySelector<HTMLButtonElement>(".page-area .btn:has(.lucide-refresh-cw)")?.disabled === false;

async function measure(count: number, addresses: string[]) {
  await listServers(count, addresses);
  const launcher = processesOf(window).find((pid) => processName(pid) === "orvel") ?? 0;
  const resting = threadCount(launcher);
  let threads = resting;
  const sampler = setInterval(() => (threads = Math.max(threads, threadCount(launcher))), SAMPLE_MS);
  const longest = await longestFrameMs(window, async () => {
    await window.click({ role: "button", name: "Servers" });
    await window.find({ css: count > 0 ? ".servers-card" : ".empty-big" });
    await waitFor("every answer", () => window.execute(refreshed));
  });
  clearInterval(sampler);
  report({ name: `The longest frame of opening ${count} servers`, ...budget }, longest, FRAME_BUDGET_MS);
  report({ name: "Threads added meanwhile", ...budget, unit: "threads" }, threads - resting, THREAD_BUDGET);
  if (count > 0) {
    const scrolling = await longestFrameMs(window, scrollToTheEnd);
    report(
      { name: `The longest frame of scrolling to the last of ${count} servers`, ...budget },
      scrolling,
      FRAME_BUDGET_MS,
    );
    await compare({
      name: `A frame of scrolling ${count} servers`,
      ours: () => scrollFrameMs(window),
      referenceName: "a page of plain text as tall",
      reference: () => plainScrollFrameMs(window),
      goal: PLAIN_PAGE_GOAL,
      rounds: SCROLL_ROUNDS,
    });
  }
  await window.click({ role: "button", name: "Home" });
}

try {
  const status = { version: { name: "1.8-1.21", protocol: 47 }, players: { online: 5, max: 20 }, description: "" };
  const ports = await Promise.all(Array.from({ length: PEERS }, () => startMinecraftServer(window.sandbox, status)));
  const addresses = ports.map((port) => `localhost:${port}`);
  await window.signInAsGuest();
  await window.resize(1280, 800);
  await waitForQuietMachine();
  const load = watchLoad();
  for (const count of SIZES) await measure(count, addresses);
  console.log(`  (${load.stop()})`);
} finally {
  await window.close();
}
