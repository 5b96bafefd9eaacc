import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { putFile, startWindow, waitFor } from "../support";
import { expectActionsClear } from "../support/toasts";

test("a new player's files are found and copied, and the mods of the chosen pack installed", async () => {
  const app = await startWindow({ firstRun: true });
  const vanilla = app.home.path(".minecraft");
  putFile(join(vanilla, "saves/Skyblock/level.dat"), "level");
  putFile(join(vanilla, "options.txt"), "fov:1");
  await app.signInAsGuest();

  await app.click("Get started");
  for (const step of ["Choose your language", "Which version do you play most?", "Where should Orvel keep"]) {
    await app.find(step);
    await app.click({ role: "button", name: "Continue" });
  }
  await app.find({ role: "checkbox", text: "Your singleplayer worlds" });
  await expectActionsClear(app, "setup files");
  await app.click({ role: "button", name: "Copy my files" });
  await app.find("Add some mods");
  await expectActionsClear(app, "setup mods");
  await app.click({ role: "checkbox", text: "Classic" });
  await app.click({ role: "button", name: "Continue" });
  await app.click({ role: "button", name: "Continue" });
  await app.find("1 copied");
  // At the smaller size the summary leaves no room for three toasts.
  await expectActionsClear(app, "setup summary", true);
  await app.click({ role: "button", name: "Finish" });
  await app.find("4 of 4 mods installed for Orvel 1.8.9. Press Launch when you're ready.");

  const profile = join(app.home.gameDir, "instances/1.8.9");
  expect(existsSync(join(profile, "saves/Skyblock/level.dat"))).toBe(true);
  // Settings of another game are only copied when asked for.
  expect(existsSync(join(profile, "options.txt"))).toBe(false);
  const jars = readdirSync(join(profile, "mods")).filter((file) => file.endsWith(".jar"));
  expect(jars.filter((file) => /featherweight|quick-dawn|spyglass-zoom/.test(file))).toHaveLength(3);
  const settings = () => app.call<{ tauriSetupDone?: boolean }>("settings_get");
  await waitFor("the setup to count as done", async () => (await settings()).tauriSetupDone);

  // The tour is offered next, once Home is free, and a new player may turn it down.
  await app.find("Welcome to Orvel Client");
  await app.click({ role: "button", name: "No thanks" });
  await app.waitUntilGone({ css: ".tour-layer" });

  // The pack that was chosen is the modpack that is on.
  await app.click({ role: "button", name: "Game" });
  await app.click({ role: "tab", text: "Mods" });
  await app.find({ role: "button", name: "Modpack Classic" });
  await app.click({ role: "tab", text: "Versions" });
  await app.find({ role: "heading", name: "Orvel 1.8.9" });
  await app.click({ role: "radio", text: "Forge" });
});
