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

  // The launch panel holds the lower left corner, and the toasts stand above it.
  await app.execute("window.__orvel.launchSteps()");
  await app.find({ css: ".launch-panel" });
  await expectActionsClear(app, "launch");
});
