import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { runProgram } from "../../sandbox/desktop/programs";
import { putFiles, screenshot } from "../../sandbox/make/content";
import { startWindow, waitFor } from "../support";

const button = (name: string) => ({ role: "button", name });

test("a screenshot is shown, shared, copied, renamed and moved to the trash", async () => {
  const app = await startWindow();
  const clipboard = (type: string) => runProgram(["xclip", "-o", "-selection", "clipboard", "-t", type], app.rig.env);
  const folder = join(app.home.gameDir, "instances", "1.8.9", "screenshots");
  putFiles(folder, { "first night #1.png": screenshot("night") });
  await app.signInAsGuest();

  await app.click(button("Game"));
  await app.click({ role: "tab", name: "Screenshots" });
  const thumbnail = await app.find({ css: ".shots-tile img" });
  // The tile shows a small copy of the 640 pixels wide picture.
  await waitFor("the thumbnail", () => app.execute((image: HTMLImageElement) => image.naturalWidth === 480, thumbnail));

  await app.click(button("first night #1.png"));
  await app.click(button("Share link"));
  await app.find("Link copied");
  await waitFor("the link", async () => (await clipboard("UTF8_STRING")).startsWith(`${app.sandbox.apiBase}/shots/`));
  await app.click(button("Copy"));
  await waitFor("the picture", async () => (await clipboard("TARGETS")).includes("image/png"));

  await app.click(button("Rename"));
  await app.press(..."home", "Enter");
  await app.find({ role: "dialog", name: "home.png" });
  await app.find(button("Copy link"));
  await app.press("Delete");
  await app.find("No screenshots yet");
  expect(existsSync(join(folder, "home.png"))).toBe(false);
});

test("pictures far down a long gallery open, rename, select and go to the trash", async () => {
  const app = await startWindow();
  const folder = join(app.home.gameDir, "instances", "1.8.9", "screenshots");
  const picture = screenshot("day", "meadow");
  const name = (index: number) => `shot ${String(index).padStart(3, "0")}.png`;
  for (let index = 0; index < 120; index++) putFiles(folder, { [name(index)]: picture }, index * 60_000);
  await app.signInAsGuest();
  await app.click(button("Game"));
  await app.click({ role: "tab", name: "Screenshots" });
  const scrollToEnd = () => app.execute(() => document.querySelector(".page-area")?.scrollBy(0, 1e6));
  await app.find(button(name(0)));
  await scrollToEnd();

  await app.click(button(name(119)));
  await app.press("ArrowRight", "ArrowLeft");
  await app.find({ role: "dialog", name: name(118) });
  await app.click(button("Rename"));
  await app.press(..."far", "Enter");
  await app.find({ role: "dialog", name: "far.png" });
  await app.press("Delete");
  await app.find("Screenshot moved to the trash");
  expect(existsSync(join(folder, "far.png"))).toBe(false);

  await app.click(button("Select"));
  await scrollToEnd();
  await app.click(button(name(119)));
  await app.click(button(name(117)));
  await app.find("2 selected");
  await app.press("Delete");
  await app.find("2 screenshots moved to the trash");
  expect([117, 119].map((index) => existsSync(join(folder, name(index))))).toEqual([false, false]);
  await app.click(button("Select"));
  await app.press("Control+a");
  await app.find("117 selected");
  await app.press("Escape");
  await app.find(button("Select"));
});
