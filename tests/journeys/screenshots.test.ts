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
  await waitFor("the thumbnail", () => app.execute((image: HTMLImageElement) => image.naturalWidth > 0, thumbnail));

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
