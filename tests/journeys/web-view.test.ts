/** What the window gives any page, tried on a blank one. */
import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { expect, test } from "vitest";
import { Program, runProgram } from "../../sandbox/desktop/programs";
import type {} from "../../web/src/bridge/host";
import { putFile, waitFor, type LauncherWindow } from "../support";
import { startProbe } from "./support/probe";
import { dropFiles, focusWindow, pointAt } from "./support/screen";

const ICON = fileURLToPath(new URL("../../packaging/icons/orvel-256.png", import.meta.url));

/** The tests' page scripts report through the document's title. */
const expectTitle = (app: LauncherWindow, title: string) =>
  waitFor(`the title "${title}"`, () => app.execute((wanted: string) => document.title === wanted, title));

test("the wire keeps channel messages in order, and a long call whole", async () => {
  const app = await startProbe();
  const outcome = await app.execute(async () => {
    const exchange = (command: string, args: object) =>
      new Promise<{ ok: unknown; payloads: unknown[] }>((done) => {
        const payloads: unknown[] = [];
        window.orvelHost?.receive((text) => {
          const message = JSON.parse(text);
          if (message.channel) payloads.push(message.payload);
          else done({ ok: message.ok, payloads });
        });
        window.orvelHost?.post(JSON.stringify({ id: 1, command, args }));
      });
    const { payloads } = await exchange("count", { to: 5000, channel: "__CHANNEL__:1" });
    // Three units a round, so that the wire's pieces end in every position, the middle of a pair included.
    const text = "a🎮".repeat(1_200_000);
    const { ok } = await exchange("echo", { text });
    return { count: payloads.length, ordered: payloads.every((value, index) => value === index), whole: ok === text };
  });
  expect(outcome).toEqual({ count: 5000, ordered: true, whole: true });
});

test("the wire keeps nothing of the messages it has delivered", async () => {
  const app = await startProbe();
  // Each answer waited for, so that each crosses to the page on its own.
  const grownBytes = await app.execute(async (answers: number) => {
    const call = (command: string, args: object) =>
      new Promise<unknown>((done) => {
        window.orvelHost?.receive((text) => done(JSON.parse(text).ok));
        window.orvelHost?.post(JSON.stringify({ id: 1, command, args }));
      });
    const text = "x".repeat(1000);
    const echoes = async (count: number) => {
      for (let answer = 0; answer < count; answer++) await call("echo", { text });
    };
    await echoes(answers / 10);
    const before = Number(await call("heap_in_use", {}));
    await echoes(answers);
    return Number(await call("heap_in_use", {})) - before;
  }, 3000);
  // A kilobyte kept for each answer would be 3 MB.
  expect(grownBytes).toBeLessThan(500_000);
});

test("an allowed file loads, and its neighbour does not", async () => {
  const app = await startProbe();
  const [allowed, other] = ["größer 100%.png", "other.png"].map((name) =>
    putFile(app.home.path(name), readFileSync(ICON)),
  );
  await app.call("allow", { path: allowed });
  const widthOf = async (path = "") => {
    const image = Object.assign(new Image(), { src: `asset://localhost/${encodeURIComponent(path)}` });
    await image.decode().catch(String);
    return image.naturalWidth;
  };
  expect([await app.execute(widthOf, allowed), await app.execute(widthOf, other)]).toEqual([256, 0]);
});

test("files dragged in from another program arrive in an ordinary drop event", async () => {
  const app = await startProbe();
  const files = [putFile(app.home.path("my mod.jar"), "first"), putFile(app.home.path("größer.zip"), "second")];
  await app.execute(() => {
    addEventListener("dragover", (event) => (document.title = `over ${event.dataTransfer?.types}`));
    addEventListener("drop", async ({ dataTransfer }) => {
      const dropped = [...(dataTransfer?.files ?? [])].map(async (file) => `${file.name}=${await file.text()}`);
      document.title = (await Promise.all(dropped)).join();
    });
  });
  await dropFiles(app, [...files, app.home.root], () => app.execute(() => document.title === "over Files"));
  await expectTitle(app, "my mod.jar=first,größer.zip=second");
});

test("downloads land in the Downloads folder and replace nothing", async () => {
  const app = await startProbe();
  const first = putFile(app.home.path("Downloads/notes.txt"), "mine");
  await app.execute(() => {
    const href = URL.createObjectURL(new Blob(["saved"]));
    Object.assign(document.createElement("a"), { href, download: "notes.txt" }).click();
  });
  const second = app.home.path("Downloads/notes (1).txt");
  await waitFor("the download", () => existsSync(second) && readFileSync(second, "utf8") === "saved");
  expect(readFileSync(first, "utf8")).toBe("mine");
});

test("the clipboard takes text and pictures after an await, and gives pasted pictures", async () => {
  const app = await startProbe();
  const clipboard = (type: string) => runProgram(["xclip", "-o", "-selection", "clipboard", "-t", type], app.rig.env);
  await focusWindow(app, "^Orvel Client$");
  await app.execute(async () => {
    await fetch("/");
    await navigator.clipboard.writeText("copied");
  });
  await waitFor("the text", async () => (await clipboard("UTF8_STRING")) === "copied");

  await app.execute(async () => {
    const canvas = document.createElement("canvas");
    const picture = await new Promise<Blob | null>((made) => canvas.toBlob(made));
    await navigator.clipboard.write([new ClipboardItem({ "image/png": picture ?? "" })]);
  });
  await waitFor("the picture", async () => (await clipboard("TARGETS")).includes("image/png"));

  const owner = new Program(["xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", ICON], app.rig.env);
  await waitFor("xclip to own the clipboard", () => owner.errorOutput.includes("Waiting"));
  await app.execute(() => {
    document.body.appendChild(document.createElement("textarea")).focus();
    addEventListener("paste", ({ clipboardData }) => {
      document.title += clipboardData?.files[0]?.type ?? "";
    });
  });
  await app.xdotool("key", "ctrl+v");
  await expectTitle(app, "image/png");
});

test("the mouse's side buttons reach the page as buttons 3 and 4", async () => {
  const app = await startProbe();
  await app.execute(() => addEventListener("mouseup", ({ button }) => (document.title += button)));
  await pointAt(app, 100, 100);
  await app.xdotool("click", 8, "click", 9);
  await expectTitle(app, "34");
});
