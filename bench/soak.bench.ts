// Ten minutes of ordinary use in the real window: pages visited, screenshots taken, renamed and deleted in the launcher
// and outside it, settings saved, servers pinged. Neither the launcher nor its web process may keep growing: each one's
// memory at the end is held against its memory after the first minute, by when caches and the page's script heap have
// reached their working size. The proportional share of each is counted, as the system does when memory runs short,
// once the window has rested on the home page for a while and as the median of a few readings: the small copies being
// made, the pictures the gallery decoded and the page's collector swing either process by tens of MB from one moment
// to the next.
// The pages are clicked with the display's own pointer, as a player clicks them: every click that WebDriver makes
// leaves the web process larger for good, some 0.2 MB for each visit of Settings, four times what the pointer leaves.
// The thumbnails folder must end with no more small copies than there are pictures.
import { readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { waitFor } from "../sandbox";
import { putFiles } from "../sandbox/make/content";
import { bootstrap } from "../sandbox/maker/bootstrap";
import { startMinecraftServer } from "../sandbox/public/minecraft-servers";
import { LauncherWindow } from "../tests/support/window";
import { report } from "./measure";
import { pssMbOf, settledMb } from "./memory";
import { launcherOf, webProcessOf } from "./processes";
import { screenshotPicture } from "./screenshots";

const SOAK_MS = 10 * 60_000;
const WARM_MS = 60_000;
const PROFILE = "1.8.9";
const PICTURES = 24;
const GOAL = 1.1;
/** Longer than the file system's clock may lag behind, so that the last listing may take every copy it finds stale. */
const STAMP_SLACK_MS = 6000;
/** On the home page, long enough for the pictures that the gallery decoded to be let go and the collector to run. */
const REST = { settleMs: 10_000, count: 5 };
const STATUS = { version: { name: "1.8.9", protocol: 47 }, players: { online: 3, max: 20 }, description: "A server" };

interface Screenshot {
  id: string;
  name: string;
}

const button = (name: string) => ({ role: "button", name });

class Soak {
  private round = 0;

  constructor(
    private readonly window: LauncherWindow,
    private readonly server: string,
  ) {}

  get folder() {
    return join(this.window.home.gameDir, "instances", PROFILE, "screenshots");
  }

  get thumbnails() {
    return join(this.window.home.appDataDir, "thumbnails");
  }

  /** As the game takes them. */
  takeScreenshots(count: number) {
    for (let index = 0; index < count; index++) {
      const number = this.round * count + index;
      putFiles(this.folder, { [`soak ${number}.png`]: screenshotPicture(number) });
    }
  }

  async openGallery(): Promise<Screenshot[]> {
    await this.window.tap(button("Game"));
    await this.window.tap({ role: "tab", name: "Screenshots" });
    await this.window.find({ css: ".shots-tile img" });
    await this.window.settle();
    return this.window.call<Screenshot[]>("screenshots_list");
  }

  /** Renames and deletes one in the launcher, and deletes and saves again one as a file manager and an editor do. */
  async changeScreenshots(screenshots: Screenshot[]) {
    const [renamed, deleted, removed, saved] = screenshots.slice(-4);
    if (!renamed || !deleted || !removed || !saved) return;
    await this.window.call("screenshots_rename", { id: renamed.id, name: `renamed ${this.round}` });
    await this.window.call("screenshots_delete", { id: deleted.id });
    rmSync(join(this.folder, removed.name));
    putFiles(this.folder, { [saved.name]: screenshotPicture(this.round) });
  }

  async saveSettings() {
    await this.window.tap(button("Settings"));
    await this.window.settle();
    await this.window.call("settings_set", { patch: { memoryMb: 2048 + (this.round % 4) * 512 } });
  }

  async pingServers() {
    await this.window.tap(button("Servers"));
    await this.window.find({ css: ".servers-card" });
    await this.window.call("ping_server", { address: this.server });
  }

  async playRound() {
    this.takeScreenshots(2);
    await this.changeScreenshots(await this.openGallery());
    await this.openGallery();
    await this.saveSettings();
    await this.pingServers();
    await this.window.tap(button("Home"));
    await this.window.find("Launch game");
    this.round++;
  }

  async copiesAndPictures(): Promise<{ copies: number; pictures: number }> {
    await new Promise((settle) => setTimeout(settle, STAMP_SLACK_MS));
    const pictures = (await this.window.call<Screenshot[]>("screenshots_list")).length;
    const copies = () => readdirSync(this.thumbnails).filter((name) => name.endsWith(".png")).length;
    // The listing clears the folder after it has answered.
    await waitFor("the stale copies to go", () => copies() <= pictures).catch(() => undefined);
    return { copies: copies(), pictures };
  }

  get rounds() {
    return this.round;
  }
}

const window = await LauncherWindow.open({
  prepare: ({ home }) =>
    putFiles(
      join(home.gameDir, "instances", PROFILE, "screenshots"),
      Object.fromEntries(
        Array.from({ length: PICTURES }, (_, index) => [`shot ${index}.png`, screenshotPicture(index)]),
      ),
    ),
});
try {
  const port = await startMinecraftServer(window.sandbox, STATUS);
  const server = `127.0.0.1:${port}`;
  const listed = { region: "EU", tags: ["Survival"], description: "A server to ping." };
  window.sandbox.state(bootstrap).servers = [{ id: "soak", name: "Soak", address: server, ...listed }];
  await window.signInAsGuest();
  const soak = new Soak(window, server);
  const started = Date.now();
  const pss = async () => ({
    launcher: await settledMb(() => pssMbOf(launcherOf(window)), REST),
    web: await settledMb(() => pssMbOf(webProcessOf(window)), { ...REST, settleMs: 0 }),
  });
  let warm: Awaited<ReturnType<typeof pss>> | undefined;
  let minute = 0;
  while (Date.now() - started < SOAK_MS) {
    await soak.playRound();
    if (Date.now() - started < (minute + 1) * WARM_MS) continue;
    minute++;
    const now = await pss();
    warm ??= now;
    console.log(`After minute ${minute}: launcher ${now.launcher.toFixed(0)} MB, web process ${now.web.toFixed(0)} MB`);
  }
  const end = await pss();
  console.log(`${soak.rounds} rounds in ${((Date.now() - started) / 60_000).toFixed(1)} minutes`);
  const what = { referenceName: "after the first minute", goal: GOAL, unit: "MB" };
  report({ name: "The launcher's memory after a 10-minute soak", ...what }, end.launcher, warm?.launcher ?? NaN);
  report({ name: "The web process's memory after a 10-minute soak", ...what }, end.web, warm?.web ?? NaN);
  const { copies, pictures } = await soak.copiesAndPictures();
  const copied = { name: "Small copies in the thumbnails folder after the soak", goal: 1, unit: "copies" };
  report({ ...copied, referenceName: "the pictures" }, copies, pictures);
} finally {
  await window.close();
}
