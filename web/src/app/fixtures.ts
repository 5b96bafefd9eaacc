/**
 * `window.__orvel`: a few actions that put the interface into states that are hard to reach otherwise, for development
 * and for automated runs. Nothing in the launcher calls them.
 */
import type { BisectStatus, SessionRecap } from "@/bridge";
import { emitPageEvent, HOUR, MINUTE } from "@/lib";
import { serviceApi, type MaintenanceWindow } from "@/service";
import { appStore, go, toast, type Route } from "@/state";

/** What the Support page's new-ticket button carries, so that `newTicket` finds it in any language. */
export const NEW_TICKET_BUTTON = "[data-action='new-ticket']";

const SAMPLE_PLAYER = { uuid: "853c80ef3c3749fdaa49938b674adae6", name: "Juniper" };
const DEMO_TICKET_DELAY_MS = 50;

const RECAP: SessionRecap = {
  version: "1.8.9",
  session: {
    ms: 4_620_000,
    hits: 1284,
    bestCombo: 17,
    maxCps: 14,
    avgFps: 612,
    minFps: 240,
    blocks: 9120,
    servers: ["play.orvel.example", "eu.minemen.example"],
  },
  bests: { cps: 14, combo: 17, hits: 1284, sessionMs: 4_620_000 },
  improved: ["combo", "session"],
};

const OUT_OF_MEMORY_LOG = `[12:04:11] [Render thread/INFO]: Loaded 1184 advancements
[12:04:19] [Server thread/INFO]: Preparing spawn area: 94%
[12:04:20] [Render thread/ERROR]: Unreported exception thrown!
java.lang.OutOfMemoryError: Java heap space
\tat java.base/java.util.Arrays.copyOf(Arrays.java:3512)`;

const WORLD_RENDERER_LOG = `[18:31:02] [Render thread/INFO]: Reloading ResourceManager: vanilla, fabric, sodium
[18:31:07] [Render thread/ERROR]: Reported exception thrown!
java.lang.NullPointerException: Cannot invoke "net.minecraft.class_761.method_3273()" because "this.field_4088" is null
\tat net.minecraft.client.render.WorldRenderer.render(WorldRenderer.java:1421)`;

const CRASH_REPORT = `Exit code 1 on 1.8.9 right after joining a server.\n\n${OUT_OF_MEMORY_LOG}`;

function demoNotices() {
  const fromFriend = { uuid: SAMPLE_PLAYER.uuid, route: "friends" as const };
  toast("Friend request", `${SAMPLE_PLAYER.name} wants to be friends.`, "info", { ...fromFriend, cat: "request" });
  for (let copy = 0; copy < 2; copy++) {
    toast(SAMPLE_PLAYER.name, "gg, one more?", "info", { ...fromFriend, cat: "message" });
  }
  toast("+250 coins", `Thanks to ${SAMPLE_PLAYER.name} for inviting you.`, "info", { cat: "coins" });
}

async function demoTicket() {
  const { tickets } = await serviceApi.tickets();
  const existing = tickets[0]?.number;
  const number =
    existing ?? (await serviceApi.newTicket("BUG", "Game crash on 1.8.9 (code 1)", CRASH_REPORT)).ticket.number;
  appStore.setState({ openTicket: number });
  go("home");
  setTimeout(() => go("support"), DEMO_TICKET_DELAY_MS);
}

function bisect(finished = false) {
  const searching: BisectStatus = {
    version: "1.21.8",
    step: 2,
    total: 3,
    left: 4,
    testing: ["sodium", "lithium", "iris", "modmenu", "fabric-api"],
    culprit: null,
    failed: false,
    crashed: [],
    crashEndsSearch: false,
  };
  const found = { ...searching, step: 3, left: 1, testing: [], culprit: "entityculling" };
  appStore.setState({ bisect: finished ? found : searching });
}

function demoMaintenance(scheduled = false) {
  const { bootstrap } = appStore.getState();
  if (!bootstrap) return;
  const now = Date.now();
  const work: MaintenanceWindow = {
    id: "demo",
    title: "Database upgrade",
    description: "",
    services: ["api", "store"],
    state: scheduled ? "scheduled" : "live",
    startsAt: new Date(scheduled ? now + HOUR : now - MINUTE).toISOString(),
    endsAt: new Date(now + 2 * HOUR).toISOString(),
  };
  const maintenance = scheduled ? { upcoming: work, current: null } : { current: work, upcoming: null };
  appStore.setState({ bootstrap: { ...bootstrap, maintenance } });
}

function debugAnnouncements() {
  const { bootstrap } = appStore.getState();
  const announcements = JSON.stringify(bootstrap?.announcements ?? null);
  console.log("ANN", announcements, Object.keys(bootstrap ?? {}), localStorage.getItem("orvel.dismissedAnnouncements"));
}

const fixtures = {
  demoRecap: () => appStore.setState({ recap: RECAP }),
  go: (route: Route) => go(route),
  fakeRunning: () => appStore.setState({ game: { phase: "running", count: 1 } }),
  demoNotices,
  openCoins: (open: boolean) => appStore.getState().openCoins(open),
  openFirstItem: () => emitPageEvent("orvel:open-item"),
  closeModals: () => emitPageEvent("orvel:close-modals"),
  demoTicket,
  crash: () => appStore.setState({ crash: { code: 1, log: OUT_OF_MEMORY_LOG, version: "1.8.9" } }),
  crashMods: () => appStore.setState({ crash: { code: 1, log: WORLD_RENDERER_LOG, version: "1.21.8" } }),
  stats: () => emitPageEvent("orvel:stats"),
  setup: (step = 0) => emitPageEvent("orvel:setup", { step }),
  launchSteps: (stage = "Downloading assets") =>
    appStore.setState({ game: { phase: "preparing", stage, done: 420, total: 1000, bytes: 0 } }),
  bisect,
  debugAnnouncements,
  newTicket: () => document.querySelector<HTMLElement>(NEW_TICKET_BUTTON)?.click(),
  demoMaintenance,
};

declare global {
  interface Window {
    __orvel: typeof fixtures;
  }
}

export function installFixtures() {
  window.__orvel = fixtures;
}
