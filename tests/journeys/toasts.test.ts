import { test } from "vitest";
import { startWindow } from "../support";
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
