import { readdirSync, readlinkSync } from "node:fs";
import { expect, test } from "vitest";
import { Program, runProgram } from "../../sandbox/desktop/programs";
import { makeSigningKey, publishLauncher, RELEASES_URL, type SigningKey } from "../../sandbox/maker/launcher-releases";
import { packageName } from "../../packaging/release-files";
import { startWindow, waitFor } from "../support";
import { installedPath, installLauncher, stamped } from "../support/releases";

/** The processes that run the very file that is installed now; one that was replaced reads as "(deleted)". */
function processesOf(executable: string): string[] {
  return readdirSync("/proc").filter((pid) => {
    try {
      return readlinkSync(`/proc/${pid}/exe`) === executable;
    } catch {
      return false; // No process, or it has just ended.
    }
  });
}

test("a launcher goes back to an older release, which updates itself at its start and comes back", async () => {
  let key!: SigningKey;
  const app = await startWindow({
    install({ sandbox, home }) {
      key = makeSigningKey(sandbox);
      return installLauncher(home, stamped("orvel-stampable", "2.0.0", key));
    },
  });
  const executable = installedPath(app.home);
  const publish = (version: string) =>
    publishLauncher(app.sandbox, key, version, stamped("orvel-stampable", version, key));

  async function expectWindowOf(version: string) {
    await waitFor(
      `${version} to be installed`,
      async () => (await runProgram([executable, "--version"], {})) === version,
    );
    await waitFor(`the window of ${version}`, async () => {
      const owner = await app.xdotool("getwindowpid", await app.windowId());
      return processesOf(executable).includes(owner);
    });
  }

  publish("1.0.0");
  // The launcher may end before its answer arrives.
  void app.call("update_rollback", { version: "1.0.0" }).catch(() => {});
  await expectWindowOf("1.0.0");
  expect(app.home.storedSettings()).toMatchObject({ updatesPaused: true });

  await app.rig.killProcesses("ORVEL_AUTOMATION=1");
  publish("2.1.0");
  app.home.seedSettings({ updatesPaused: false });
  const older = new Program([executable], app.rig.env);
  await expectWindowOf("2.1.0");
  expect(await older.ended).toBe(0);
});

test("an update at start leaves only the window's own buttons in the title bar, and says when it fails", async () => {
  let breakDownload!: () => void;
  const broken = new Promise<void>((resolve) => (breakDownload = resolve));
  const app = await startWindow({
    install({ sandbox, home }) {
      const key = makeSigningKey(sandbox);
      publishLauncher(sandbox, key, "2.1.0", stamped("orvel-stampable", "2.1.0", key));
      sandbox.script(`${RELEASES_URL}/${packageName("2.1.0")}`, { until: broken, cutAfter: 4096 });
      return installLauncher(home, stamped("orvel-stampable", "2.0.0", key));
    },
  });
  await app.signInAsGuest();
  await app.find({ role: "dialog", name: "Updating Orvel" });
  const titleBarButtons = () =>
    app.execute(() =>
      [...document.querySelectorAll(".titlebar button")].map((button) => button.getAttribute("aria-label")),
    );
  expect(await titleBarButtons()).toEqual(["Minimize", "Maximize", "Close"]);
  await app.click({ role: "button", name: "Maximize" });
  await app.click({ role: "button", name: "Maximize" });

  // Neither from the window's button that was clicked last nor from the overlay's own does a key reach the page.
  const beneath = () =>
    app.execute(() => {
      const area = document.querySelector(".page-area");
      return {
        dialogs: document.querySelectorAll("[role='dialog']").length,
        home: document.querySelector(".lp-hero") !== null,
        scrolls: area ? getComputedStyle(area).overflowY : "",
      };
    });
  await app.press("Control+k", "Control+6", "End");
  expect(await beneath()).toEqual({ dialogs: 1, home: true, scrolls: "hidden" });
  await app.execute(() => document.querySelector<HTMLElement>(".update-overlay .btn")?.focus());
  await app.press("Control+k", "Control+6", "?");
  expect(await beneath()).toEqual({ dialogs: 1, home: true, scrolls: "hidden" });

  breakDownload();
  await app.find("Orvel couldn't update");
  await app.waitUntilGone({ role: "dialog", name: "Updating Orvel" });
  await app.find({ role: "button", text: "Search" });
  await app.find("Couldn't update");
  expect(await beneath()).toEqual({ dialogs: 0, home: true, scrolls: "auto" });

  // Once its toast is gone, Home keeps the reason and a way to try again.
  await app.click({ role: "button", name: "Dismiss", within: ".toasts" });
  await app.waitUntilGone("Orvel couldn't update");
  const retry = await app.find({ role: "button", name: "Try again", within: ".lp-hero" });
  expect(await app.execute((button: HTMLElement) => button.getAttribute("title"), retry)).toMatch(/download/i);
  await app.click({ role: "button", name: "Try again", within: ".lp-hero" });
  await app.find("Orvel couldn't update");
}, 150_000);

test("skipping an update at start gives back the whole title bar with the download's pill, at once", async () => {
  const app = await startWindow({
    install({ sandbox, home }) {
      const key = makeSigningKey(sandbox);
      publishLauncher(sandbox, key, "2.1.0", stamped("orvel-stampable", "2.1.0", key));
      // A download that never ends sends no news.
      sandbox.script(`${RELEASES_URL}/${packageName("2.1.0")}`, { until: new Promise(() => {}), cutAfter: 4096 });
      return installLauncher(home, stamped("orvel-stampable", "2.0.0", key));
    },
  });
  await app.signInAsGuest();
  await app.click({ role: "button", name: "Skip for now" });
  await app.waitUntilGone({ role: "dialog", name: "Updating Orvel" });
  const titleBar = await app.execute(() => ({
    buttons: [...document.querySelectorAll(".titlebar [aria-label]")].map((item) => item.getAttribute("aria-label")),
    pill: document.querySelector(".titlebar .update-pill")?.textContent ?? "",
  }));
  expect(titleBar.buttons).toEqual(expect.arrayContaining(["Back", "Forward", "Help & support", "Minimize", "Close"]));
  expect(titleBar.pill).toMatch(/^Updating · \d+%$/);
}, 150_000);
