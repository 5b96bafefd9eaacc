import { expect, test } from "vitest";
import { startWindow } from "../support";

const field = (name: string) => ({ role: "textbox", name });
const button = (name: string) => ({ role: "button", name });

test("a new player signs in as a guest, signs out, and comes back with the password", async () => {
  const app = await startWindow();
  await app.click("Play without it");
  await app.type(field("Player name"), "Robin");
  await app.type(field("Password (optional)"), "pickaxe-42");
  await app.type(field("Confirm password"), "pickaxe-42");
  await app.press("Enter");

  await app.click("Welcome back,");
  await app.find("Change password");
  await app.click("Sign out of this account");

  await app.click("Play without it");
  await app.type(field("Player name"), "Robin");
  await app.type(field("Password"), "pickaxe-42");
  await app.click(button("Play"));
  await app.find("Launch game");
});

test("a player moves between pages with the rail, the arrows and the keys", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  const versionsPage = { role: "heading", name: "Versions" };

  await app.click(button("Game"));
  await app.find(versionsPage);
  await app.click(button("Back"));
  await app.find("Launch game");
  await app.press("Alt+ArrowRight");
  await app.find(versionsPage);
  await app.press("Control+1");

  await app.click({ css: ".news-tile" });
  await app.find("Open on the website");
  await app.press("Escape");
  await app.find("(3 unread)");
});

test("a service that is down leaves the player at the sign-in screen, with the reason", async () => {
  const app = await startWindow();
  app.sandbox.script("GET /api/v1/locker", { status: 503, body: { message: "Orvel is down for maintenance." } });
  await app.signInAsGuest();
  expect(await app.text({ role: "alert" })).toContain("Orvel is down for maintenance.");
  await app.find("Join our Discord to know more");
});
