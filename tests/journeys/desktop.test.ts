/** The desktop's services, against the real keyring, window manager and choosers. */
import { once } from "node:events";
import { chmodSync, existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { expect, onTestFinished, test } from "vitest";
import { Program, runProgram } from "../../sandbox/desktop/programs";
import { putFile, waitFor } from "../support";
import { startProbe } from "./support/probe";
import { focusWindow, geometryOf } from "./support/screen";

test("a secret outlives a restart, and a locked keyring is not taken for an empty one", async () => {
  const app = await startProbe();
  expect(await app.call("load")).toBeNull();
  await app.call("store", { text: "first" });
  await app.call("store", { text: "second" });
  await app.restart();
  expect(await app.call("load")).toBe("second");

  const service = ["--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets"];
  const lock = ["--method", "org.freedesktop.Secret.Service.Lock", "['/org/freedesktop/secrets/aliases/default']"];
  await runProgram(["gdbus", "call", ...service, ...lock], app.rig.env);
  await expect(app.call("load")).rejects.toThrow("the keyring is locked");
});

test("without a keyring, both loading and storing fail, and say what to install", async () => {
  const app = await startProbe({ keyring: false });
  const sentence =
    "no keyring is available. Install GNOME Keyring, or KeePassXC with its Secret Service turned on, then try again";
  for (const call of [() => app.call("load"), () => app.call("store", { text: "x" })]) {
    const failure = await call().then(() => "", String);
    expect(failure).toContain(sentence);
    expect(failure).not.toMatch(/org\.freedesktop|D-?Bus|GDBus/i);
  }
});

test("the window comes back where it was after being minimized or hidden", async () => {
  const app = await startProbe();
  await app.xdotool("windowmove", "--sync", await app.windowId(), 50, 70);
  const place = await geometryOf(app);
  for (const command of ["plugin:window|minimize", "hide"]) {
    await app.call(command);
    await waitFor("the window to go", async () => !(await app.call("is_shown")));
    await app.call("present");
    await waitFor("the window to return", () => app.call("is_shown"));
    expect(await geometryOf(app)).toEqual(place);
  }
});

test("dialogs answer what the player chose", async () => {
  const app = await startProbe();
  async function answer(reply: Promise<unknown>, title: string, key: string) {
    await focusWindow(app, title);
    let answered = false;
    void reply.finally(() => (answered = true));
    // A chooser ignores keys until it has read its folder.
    await waitFor(`the dialog ${title} to close`, () => app.xdotool("key", key).then(() => answered));
    return reply;
  }
  expect(await answer(app.call("pick_file"), "^Pick$", "Escape")).toBeNull();
  const saved = await answer(app.call("save_file", { folder: app.home.root }), "^Save$", "Return");
  expect(saved).toBe(app.home.path("saved.json"));
  expect(await answer(app.call("confirm"), "^Sure", "alt+y")).toBe(true);
});

test("links and, with no file manager on the bus, a file's folder go to the default program", async () => {
  const app = await startProbe({
    prepare({ home }) {
      chmodSync(putFile(home.path("open"), `#!/bin/sh\necho "$1" >> ${home.path("opened")}\n`), 0o755);
      const entry = `[Desktop Entry]\nType=Application\nName=Open\nExec=${home.path("open")} %u\n`;
      putFile(home.path(".local/share/applications/open.desktop"), entry);
      const defaults = "[Default Applications]\nx-scheme-handler/https=open.desktop\ninode/directory=open.desktop\n";
      putFile(home.path(".config/mimeapps.list"), defaults);
    },
  });
  const log = app.home.path("opened");
  const opened = (line: string) =>
    waitFor(line, () => existsSync(log) && readFileSync(log, "utf8").includes(`${line}\n`));
  await app.call("open_url", { url: "https://orvel.example/?a=$(b)&c" });
  await opened("https://orvel.example/?a=$(b)&c");
  await app.call("reveal", { path: putFile(app.home.path("shots/one.png"), "") });
  await opened(app.home.path("shots"));
  await expect(app.call("reveal", { path: app.home.path("missing") })).rejects.toThrow("No such file");
});

test("the badge and the progress are announced to the dock", async () => {
  const app = await startProbe();
  const monitor = new Program(["dbus-monitor", "interface=com.canonical.Unity.LauncherEntry"], app.rig.env);
  let heard = "";
  monitor.child.stdout.on("data", (text) => (heard += text));
  await waitFor("the monitor", () => heard.includes("NameLost"));
  await app.call("plugin:window|set_badge_count", { value: 7 });
  await app.call("plugin:window|set_progress_bar", { value: { status: "normal", progress: 50 } });
  await waitFor("both marks", () => heard.includes("int64 7") && heard.includes("double 0.5"));
  expect(heard).toContain("application://gg.orvel.launcher.desktop");
});

test("a sign-in page has no bridge, keeps no cookies, and ends at the answer or when closed", async () => {
  const site = createServer(({ url = "", headers }, response) => {
    if (url.startsWith("/next")) response.writeHead(302, { location: `https://done.example${url}` });
    else response.writeHead(200, { "content-type": "text/html", "set-cookie": "seen=1" });
    const report = `"/next?" + [typeof orvelHost, typeof window.webkit?.messageHandlers?.call, "${headers.cookie}"]`;
    response.end(url === "/start" ? `<script>location = ${report}</script>` : "Waiting");
  }).listen(0, "127.0.0.1");
  onTestFinished(() => void site.close());
  await once(site, "listening");
  const base = `http://127.0.0.1:${(site.address() as AddressInfo).port}`;

  const app = await startProbe();
  const answer = "https://done.example/next?undefined,undefined,undefined";
  expect(await app.call("sign_in", { url: `${base}/start` })).toBe(answer);
  expect(await app.call("sign_in", { url: `${base}/start` })).toBe(answer);

  const abandoned = app.call("sign_in", { url: `${base}/wait` });
  await focusWindow(app, "^Sign in$");
  await app.xdotool("key", "alt+F4");
  expect(await abandoned).toBeNull();
});
