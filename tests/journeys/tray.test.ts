/** The tray, notifications and links, on a private session bus with a real notification service. */
import { existsSync } from "node:fs";
import { expect, test } from "vitest";
import { builtProgram, Program, runProgram } from "../../sandbox/desktop/programs";
import { putFile, startWindow, waitFor, type LauncherWindow } from "../support";
import { startDunst } from "./support/dunst";
import { recordMessages } from "./support/messages";

const RECENT = { address: "play.example.com", version: "my_pack", at: 1 };

function callBus(app: LauncherWindow, service: string, path: string, method: string, ...args: string[]) {
  const target = ["--session", "--dest", service, "--object-path", path, "--method", method];
  return runProgram(["gdbus", "call", ...target, "--", ...args], app.rig.env);
}

/** Starts a panel, and answers what a player can do with the launcher's icon in it. */
async function startPanel(app: LauncherWindow) {
  const host = new Program([builtProgram("tray-host")], app.rig.env);
  const item = await host.firstLine();
  const callMenu = (method: string, ...args: string[]) =>
    callBus(app, item, "/MenuBar", `com.canonical.dbusmenu.${method}`, ...args);
  return {
    item,
    stop: () => host.stop(),
    click: () => callBus(app, item, "/StatusNotifierItem", "org.kde.StatusNotifierItem.Activate", "0", "0"),
    has: async (label: string) => (await callMenu("GetLayout", "0", "-1", "[]")).includes(`'label': <'${label}'>`),
    async choose(label: string) {
      const layout = await callMenu("GetLayout", "0", "-1", "[]");
      const entry = [...layout.matchAll(/\((\d+), \{'label': <'(.*?)'>/g)].find((match) => match[2] === label);
      expect(entry, layout).toBeDefined();
      await callMenu("Event", entry?.[1] ?? "", "clicked", "<0>", "0");
    },
  };
}

const waitUntilVisible = (app: LauncherWindow, visible: boolean) =>
  waitFor(`the window to be visible: ${visible}`, async () => (await app.call("desktop_visible")) === visible);

const waitUntilEnded = (app: LauncherWindow, busName: string) =>
  waitFor("the launcher to end", () =>
    callBus(app, busName, "/", "org.freedesktop.DBus.Peer.Ping").then(
      () => false,
      () => true,
    ),
  );

test("the launcher lives in the tray until it is quit there", async () => {
  const app = await startWindow({
    prepare: ({ home }) => putFile(`${home.appDataDir}/playtime.json`, { recent: [RECENT] }),
  });
  const heard = await recordMessages(app);
  const dunstctl = await startDunst(app);
  const panel = await startPanel(app);
  const getAll = ["org.freedesktop.DBus.Properties.GetAll", "org.kde.StatusNotifierItem"] as const;
  expect(await callBus(app, panel.item, "/StatusNotifierItem", ...getAll)).toMatch(
    /'Id': <'orvel-desktop'>.*'IconPixmap': <\[\(22, 22, /,
  );

  await app.call("plugin:window|close");
  await heard({ event: "orvel-window-visible", payload: false });
  await waitFor("the hint", async () => (await dunstctl("count", "displayed")) === "1");
  await dunstctl("close-all");
  await panel.click();
  await waitUntilVisible(app, true);

  await app.call("notify_show", { title: "Alex", body: "<b>1 & 2", route: "shots" });
  await dunstctl("action");
  await heard({ event: "orvel-desktop-open", payload: "shots" });
  await dunstctl("close-all");
  expect(await dunstctl("history")).toContain("&lt;b&gt;1 &amp; 2");

  await panel.choose("Friends");
  await heard({ event: "orvel-desktop-open", payload: "friends" });
  await panel.choose("play.example.com (my__pack)");
  await app.call("take_deep_link");
  await heard({ action: "join", server: RECENT.address, version: RECENT.version });

  // The tray speaks the pages' language.
  await app.execute("return window.__setLanguage('de')");
  await waitFor("the menu in German", () => panel.has("Orvel beenden"));
  await panel.choose("Orvel beenden");
  await waitUntilEnded(app, panel.item);
});

test("registered links reach the running launcher, and closing it quits once the tray has gone", async () => {
  const app = await startWindow();
  const heard = await recordMessages(app);
  const panel = await startPanel(app);
  await panel.stop();

  await runProgram([builtProgram("orvel"), "--register-links"], app.rig.env);
  await runProgram(["gio", "open", "orvel://play/1.8.9"], app.rig.env);
  await heard("orvel-deep-link");
  await app.call("take_deep_link");
  await heard({ action: "play", version: "1.8.9" });

  await app.xdotool("windowactivate", "--sync", await app.windowId(), "key", "alt+F4");
  await waitUntilEnded(app, panel.item);
});

test("the Settings page starts the launcher with the session, and without the tray a close quits it", async () => {
  const app = await startWindow();
  const panel = await startPanel(app);
  await app.signInAsGuest();
  await app.click({ role: "button", name: "Settings" });

  await app.click({ role: "switch", name: "Start when I sign in" });
  const entry = app.home.path(".config/autostart/gg.orvel.launcher.desktop");
  await waitFor("the autostart entry", () => existsSync(entry));
  await app.click({ role: "switch", name: "Keep Orvel in the tray" });
  await waitFor("the tray setting", () => app.home.storedSettings().closeToTray === false);

  await app.xdotool("windowactivate", "--sync", await app.windowId(), "key", "alt+F4");
  await waitUntilEnded(app, panel.item);
});
