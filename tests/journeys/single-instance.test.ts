import { once } from "node:events";
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import { connect } from "node:net";
import { join } from "node:path";
import { expect, test } from "vitest";
import { builtProgram, Program } from "../../sandbox/desktop/programs";
import { startWindow, waitFor, type LauncherWindow } from "../support";
import { startDunst } from "./support/dunst";
import { recordMessages } from "./support/messages";

async function expectHandOver(app: LauncherWindow, id: string, env = app.rig.env) {
  const heard = await recordMessages(app);
  const second = new Program([builtProgram("orvel"), "--other", `orvel://profile/${id}`], env);
  expect(await second.ended, second.errorOutput).toBe(0);

  await app.call("take_deep_link");
  await heard("orvel-deep-link");
  await heard({ action: "profile", id });
}

test("a second start hands its link over and ends, also after the first launcher was killed", async () => {
  const app = await startWindow();
  await app.xdotool("windowminimize", "--sync", await app.windowId());
  await expectHandOver(app, "first");
  await app.windowId();

  await app.restart();
  await expectHandOver(app, "second");
});

test("connections that never speak do not turn a later start and its link away", async () => {
  const app = await startWindow();
  const { socket } = JSON.parse(readFileSync(join(app.home.appDataDir, "instance.lock"), "utf8"));
  const idle = Array.from({ length: 10 }, () => connect(socket));
  await Promise.all(idle.map((connection) => once(connection, "connect")));
  await expectHandOver(app, "behind-idle");
  for (const connection of idle) connection.destroy();
});

test("a start in another session, or with no runtime folder, finds the first launcher from the data folder", async () => {
  const app = await startWindow();
  const elsewhere = app.home.path("other-run");
  mkdirSync(elsewhere, { mode: 0o700 });
  await expectHandOver(app, "elsewhere", { ...app.rig.env, XDG_RUNTIME_DIR: elsewhere });
  const { XDG_RUNTIME_DIR: _, ...without } = app.rig.env;
  await expectHandOver(app, "without", without);
  // Another data folder, but the same roaming folder with its accounts and games: still the same launcher.
  const otherData = app.home.path("other-data");
  mkdirSync(otherData, { mode: 0o700 });
  await expectHandOver(app, "other-data", { ...app.rig.env, XDG_DATA_HOME: otherData });

  // Started from the desktop, nobody reads its standard error: the player gets the same words on screen. With no
  // notification service, in a message window that the start waits on.
  const claim = JSON.parse(readFileSync(join(app.home.appDataDir, "instance.lock"), "utf8"));
  rmSync(claim.socket);
  const unheard = new Program([builtProgram("orvel")], app.rig.env);
  const message = await waitFor("the message window", () =>
    app.xdotool("search", "--onlyvisible", "--pid", String(unheard.child.pid)),
  );
  await app.xdotool("windowactivate", "--sync", message.trim(), "key", "Return");
  expect(await unheard.ended).toBe(1);
  expect(unheard.errorOutput).toContain("Could not connect to the primary Orvel instance: Orvel already runs");

  const dunstctl = await startDunst(app);
  const second = new Program([builtProgram("orvel")], app.rig.env);
  expect(await second.ended).toBe(1);
  const reason = `Orvel already runs with the data folder ${app.home.appDataDir} (process `;
  expect(second.errorOutput).toContain(`Could not connect to the primary Orvel instance: ${reason}`);
  await dunstctl("close-all");
  const shown = await dunstctl("history");
  expect(shown).toContain("Could not connect to the primary Orvel instance");
  expect(shown).toContain(reason);
  await app.windowId();
});

test("a start at sign-in stays minimized until a later start brings the window back", async () => {
  const app = await startWindow({ args: ["--start-minimized"] });
  expect(await app.call("desktop_visible")).toBe(false);
  await expect(app.xdotool("search", "--onlyvisible", "--name", "^Orvel Client$")).rejects.toThrow();

  const second = new Program([builtProgram("orvel")], app.rig.env);
  expect(await second.ended, second.errorOutput).toBe(0);
  await app.windowId();
  await waitFor("the window to count as visible", () => app.call("desktop_visible"));
});
