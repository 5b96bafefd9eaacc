import { expect, test } from "vitest";
import { putFile, startWindow, waitFor, type LauncherWindow } from "../support";
import type {} from "../../web/src/bridge/host";
import { isConnected, pushTo } from "../../sandbox/maker/realtime";
import { player } from "../../sandbox/maker/social/people";
import { recordMessages } from "./support/messages";
import { geometryOf, pointAt, pullUntil } from "./support/screen";

/** Lays a title bar with one button over whatever the page shows. */
function addTitleBar(app: LauncherWindow) {
  return app.execute(() => {
    const bar = `<div data-drag-region style="position: fixed; inset: 0 0 auto; height: 60px; z-index: 2147483647">
      <button style="width: 100px; height: 60px" id="bar-button">Button</button></div>`;
    document.body.insertAdjacentHTML("beforeend", bar);
    addEventListener("click", ({ target }) => (target as Element).setAttribute("data-clicked", ""));
  });
}

test("the embedded page uses the commands, and what it stores outlives a cleared cache and a restart", async () => {
  const app = await startWindow();
  expect(await geometryOf(app)).toEqual({ x: 320, y: 200, width: 1280, height: 800 });
  expect(await app.execute(() => [document.title, isSecureContext, navigator.language])).toEqual([
    "Orvel Client",
    true,
    "en-US",
  ]);
  await app.call("settings_set", { patch: { note: "größer 🎮" } });
  expect(await app.call("settings_get")).toMatchObject({ note: "größer 🎮" });
  expect(await app.call("idle_seconds")).toBeTypeOf("number");
  await expect(app.call("plugin:window|hide")).rejects.toThrow("Command plugin:window|hide not allowed by ACL");

  await app.execute(() => localStorage.setItem("kept", "yes"));
  expect(await app.call("clear_cache")).toBe(true);
  await app.call("plugin:window|close").catch(String);
  await waitFor("the launcher to end", () => app.execute("").then(() => false, Boolean));
  await app.restart();
  expect(await app.execute(() => localStorage.getItem("kept"))).toBe("yes");
});

test("the page reads its window and the launcher, but cannot hide, focus or move the window", async () => {
  const app = await startWindow();
  expect(await app.call("plugin:window|is_minimized")).toBe(false);
  const { x, y, width, height } = await geometryOf(app);
  expect(await app.call("plugin:window|inner_size")).toEqual({ width, height });
  expect(await app.call("plugin:window|inner_position")).toEqual({ x, y });
  const screen = { position: { x: 0, y: 0 }, size: { width: 1920, height: 1200 } };
  const monitor = { ...screen, name: expect.any(String), workArea: screen, scaleFactor: 1 };
  expect(await app.call("plugin:window|current_monitor")).toEqual(monitor);
  expect(await app.call("plugin:window|available_monitors")).toEqual([monitor]);
  expect(await app.call("plugin:window|theme")).toBe("light");
  const { version } = await app.call<{ version: string }>("app_info");
  expect(await app.call("plugin:app|version")).toBe(version);

  for (const command of ["plugin:window|hide", "plugin:window|set_focus", "plugin:window|start_dragging"]) {
    await expect(app.call(command)).rejects.toThrow(`Command ${command} not allowed by ACL`);
  }
  await app.call("plugin:window|minimize");
  await waitFor("the minimized window", () => app.call("plugin:window|is_minimized"));
});

test("the window tells the page the desktop's own theme and scale, in physical pixels", async () => {
  const app = await startWindow({
    env: { GDK_SCALE: "2" },
    prepare: ({ home }) =>
      putFile(home.path(".config/gtk-3.0/settings.ini"), "[Settings]\ngtk-application-prefer-dark-theme=true\n"),
  });
  // Not the launcher's own dark look, which it chooses whatever the desktop prefers.
  expect(await app.call("plugin:window|theme")).toBe("dark");
  expect(await app.call("plugin:window|scale_factor")).toBe(2);
  const { width, height } = await geometryOf(app);
  expect(await app.call("plugin:window|inner_size")).toEqual({ width, height });
  expect(await app.call("plugin:window|current_monitor")).toMatchObject({
    size: { width: 1920, height: 1200 },
    scaleFactor: 2,
  });
});

/** Runs inside the page: its size in CSS pixels, and whether every button of the rail and the title bar is inside it. */
function pageFit() {
  const buttons = [...document.querySelectorAll<HTMLElement>(".rail button, .titlebar button")];
  const outside = buttons.filter((button) => {
    const { right, bottom } = button.getBoundingClientRect();
    // A zoom that is not a whole number leaves the viewport's size rounded down.
    return right > innerWidth + 1 || bottom > innerHeight + 1;
  });
  const names = outside.map((button) => button.getAttribute("aria-label") ?? button.textContent);
  return { width: innerWidth, height: innerHeight, buttons: buttons.length, outside: names };
}

test.each([
  [1920, 1200],
  [1920, 1080],
])(
  "on a %i × %i screen at a scale of 2 the window fits it, and the pages zoom out to fit the window",
  async (width, height) => {
    const app = await startWindow({ env: { GDK_SCALE: "2" }, screen: { width, height } });
    await app.signInAsGuest();
    await app.find("Launch game");
    const window = await geometryOf(app);
    expect(window.width).toBeLessThanOrEqual(width);
    expect(window.height).toBeLessThanOrEqual(height);
    const fit = await app.execute(pageFit);
    // The pages are laid out as in a window of at least 1024 × 640.
    expect(fit.width).toBeGreaterThanOrEqual(1023);
    expect(fit.height).toBeGreaterThanOrEqual(639);
    expect(fit.buttons).toBeGreaterThan(5);
    expect(fit.outside).toEqual([]);
  },
);

test("a page runs no inline script, loads no file that was not allowed, and goes nowhere else", async () => {
  const app = await startWindow();
  const picture = putFile(app.home.path("private.svg"), '<svg xmlns="http://www.w3.org/2000/svg"/>');
  const outcome = await app.execute(async (path: string) => {
    document.head.append(Object.assign(document.createElement("script"), { text: "window.ran = true" }));
    const image = Object.assign(new Image(), { src: `asset://localhost/${encodeURIComponent(path)}` });
    return {
      ran: "ran" in window,
      loaded: await image
        .decode()
        .then(() => true)
        .catch(() => false),
    };
  }, picture);
  expect(outcome).toEqual({ ran: false, loaded: false });

  for (const address of [`${app.sandbox.apiBase}/`, `file://${picture}`, "about:blank"]) {
    await app.execute(
      (target: string) => Object.assign(document.createElement("a"), { href: target }).click(),
      address,
    );
    await app.call("app_info");
    expect(await app.execute(() => location.origin)).toBe("app://localhost");
  }
});

test("the title bar drags and maximizes the window, its buttons do not, and the edges resize it", async () => {
  const app = await startWindow();
  const opened = await geometryOf(app);
  await pointAt(app, 400, 15);
  await pullUntil(app, [10, 0], async () => (await geometryOf(app)).x > opened.x + 20);

  await addTitleBar(app);
  const start = await geometryOf(app);

  await pointAt(app, 20, 30);
  await app.xdotool("mousedown", 1, "mousemove_relative", 30, 0, "mousemove_relative", 30, 0, "mouseup", 1);
  await waitFor("the click", () => app.execute(() => document.querySelector("#bar-button[data-clicked]") !== null));
  expect(await geometryOf(app)).toEqual(start);

  await pointAt(app, 400, 30);
  await pullUntil(app, [10, 0], async () => (await geometryOf(app)).x > start.x + 20);

  await pointAt(app, start.width - 2, start.height - 2);
  await pullUntil(app, [-100, -40], async () => (await geometryOf(app)).height === 640);
  expect(await geometryOf(app)).toMatchObject({ width: 1024, height: 640 });

  await app.execute(() =>
    window.orvelHost?.receive((text) => text.includes("window-resized") && (window.name = "resized")),
  );
  await pointAt(app, 400, 30);
  await app.xdotool("click", "--repeat", 2, "--delay", 20, 1);
  await waitFor("the maximized window", () => app.call("plugin:window|is_maximized"));
  await waitFor("the event", () => app.execute(() => window.name === "resized"));
});

test("the page's own live connection hands it a burst of messages in order", async () => {
  const app = await startWindow();
  const { uuid } = player(app.sandbox, (await app.signInAsGuest()).name);
  await waitFor("the live connection", () => isConnected(app.sandbox, uuid));
  const heard = await recordMessages(app);
  const sent = Array.from({ length: 500 }, (_, index) => index);
  for (const n of sent) pushTo(app.sandbox, uuid, { type: "order-check", n });
  await heard({ n: sent.length - 1, type: "order-check" });
  const received = await app.execute(() =>
    [...(document.documentElement.dataset.heard ?? "").matchAll(/"n":(\d+),"type":"order-check"/g)].map((match) =>
      Number(match[1]),
    ),
  );
  expect(received).toEqual(sent);
});

test("a reload that meets the page's own reload answers once the new page has run its script", async () => {
  const app = await startWindow();
  for (const delayMs of [0, 5, 20, 50, 100]) {
    await app.execute((ms: number) => void setTimeout(() => location.reload(), ms), delayMs);
    await app.reload();
    expect({ delayMs, ran: await app.execute("return typeof window.__setLanguage") }).toEqual({
      delayMs,
      ran: "function",
    });
  }
});
