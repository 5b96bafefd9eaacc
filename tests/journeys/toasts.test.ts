import { expect, test } from "vitest";
import { join } from "node:path";
import { modJar } from "../../sandbox/make/mod-jar";
import { putFile, startWindow } from "../support";
import { expectActionsClear } from "../support/toasts";

test("toasts cover none of the buttons that come next", async () => {
  const app = await startWindow();
  await app.signInAsGuest();

  await app.click({ role: "button", name: "Friends" });
  await app.click("Juniper");
  await app.find({ role: "button", name: "Send" });
  await expectActionsClear(app, "chat");

  await app.click({ role: "tab", name: "Clan" });
  await app.find({ role: "button", name: "Create clan" });
  await expectActionsClear(app, "clan");

  await app.execute("window.__orvel.demoTicket()");
  await app.find({ role: "button", name: "Close ticket" });
  await expectActionsClear(app, "ticket");

  await app.click({ css: "[data-action='new-ticket']" });
  await app.find({ role: "textbox", name: "Describe the problem" });
  await expectActionsClear(app, "assistant");

  // The cards of the lower left corner: the toasts make room beside them, or above them where the window is narrow.
  await app.click({ role: "button", name: "Home" });
  await app.find({ css: ".lp-launch-main" });
  await app.execute("window.__orvel.demoRecap()");
  await app.find({ css: ".recap" });
  await expectActionsClear(app, "recap");
  await app.execute("window.__orvel.launchSteps(); window.__orvel.bisect()");
  await app.find({ css: ".bisect-bar" });
  await expectActionsClear(app, "launch");

  // Over a dialog they move to a corner clear of its controls, or wait for one.
  await app.execute("window.__orvel.openCoins(true)");
  await app.find({ css: ".coins-package" });
  await expectActionsClear(app, "coins", true);
});

test("toasts stand clear of the cards and rows of Game, and of a drawing, which a press on them never throws away", async () => {
  const app = await startWindow();
  const mods = join(app.home.gameDir, "instances/1.8.9/mods");
  for (let index = 0; index < 12; index++) putFile(join(mods, `mod-${index}.jar`), modJar({ id: `mod-${index}` }));
  await app.signInAsGuest();

  await app.click({ role: "button", name: "Game" });
  await app.click({ role: "tab", text: "Versions" });
  await app.find({ css: ".family-card" });
  await expectActionsClear(app, "versions", true);
  await app.click({ role: "tab", text: "Mods" });
  await app.find({ css: ".page-area .row" });
  await expectActionsClear(app, "mods", true);

  await app.click({ role: "button", name: "Cosmetics" });
  await app.click({ role: "tab", text: "Locker" });
  await app.click({ role: "button", name: "Cape editor" });
  await app.click({ css: ".cape-easel canvas" });
  await expectActionsClear(app, "cape editor", true);

  // A toast that leads to Friends asks first, and a No keeps the drawing.
  await app.execute(() => document.querySelector<HTMLElement>(".toast.clickable")?.click());
  expect(await app.answerConfirm(false)).toMatch(/isn't saved/);
  await app.find({ role: "button", name: "Undo (Ctrl+Z)" });
  expect(
    await app.execute(() => document.querySelector<HTMLButtonElement>("[aria-label='Undo (Ctrl+Z)']")?.disabled),
  ).toBe(false);
});
