import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { redirect } from "../../sandbox";
import { users } from "../../sandbox/maker/users";
import { microsoft } from "../../sandbox/public/microsoft";
import { startWindow, type Account } from "../support";
import { focusWindow } from "./support/screen";

const TITLE = "^Sign in with Microsoft$";
const AUTHORIZE = "https://login.live.com/oauth20_authorize.srf";
const DESKTOP_PAGE = "https://login.live.com/oauth20_desktop.srf";

function filesHolding(folder: string, secrets: string[]): string[] {
  const files = readdirSync(folder, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile());
  const holdsSecret = (content: Buffer) => secrets.some((secret) => content.includes(secret));
  return files.map(({ parentPath, name }) => join(parentPath, name)).filter((path) => holdsSecret(readFileSync(path)));
}

test("accounts survive a restart, and no file holds a token or a key", async () => {
  const app = await startWindow();
  // With a guest selected first, the pages have no reason to reload in the middle of a call.
  const guest = await app.signInAsGuest();
  app.sandbox.state(microsoft).autoPick = "Juniper";
  const accounts = await app.call<Account[]>("accounts_add_microsoft");
  expect(accounts).toMatchObject([guest, { name: "Juniper", type: "microsoft" }]);
  expect(app.sandbox.requests(DESKTOP_PAGE)).toEqual([]);

  await app.restart();
  for (const { id, name } of accounts) {
    expect(await app.call("accounts_profile", { accountId: id })).toMatchObject({ username: name });
  }

  await app.rig.killProcesses("ORVEL_AUTOMATION=1");
  const { sessions, byUuid } = app.sandbox.state(users);
  const guestKeys = [...byUuid.values()].flatMap(({ guest }) => guest?.key ?? []);
  const secrets = [...sessions.keys(), ...app.sandbox.state(microsoft).tokens.keys(), ...guestKeys];
  expect(filesHolding(app.home.root, secrets)).toEqual([]);
});

test("closing the Microsoft window, or a foreign state, adds no account", async () => {
  const app = await startWindow();
  const closed = expect(app.call("accounts_add_microsoft")).rejects.toThrow("You closed Microsoft sign-in.");
  await focusWindow(app, TITLE);
  expect(await app.xdotool("getwindowgeometry", await app.windowId(TITLE))).toContain("500x640");
  await app.xdotool("key", "alt+F4");
  await closed;

  app.sandbox.script(AUTHORIZE, { handle: () => redirect(`${DESKTOP_PAGE}?code=a&state=foreign`) });
  await expect(app.call("accounts_add_microsoft")).rejects.toThrow("Microsoft sign-in state did not match");
  expect(await app.call("accounts_list")).toEqual([]);
});

test("without a keyring, signing in fails clearly and leaves no key behind", async () => {
  const app = await startWindow({ keyring: false });
  await expect(app.signInAsGuest()).rejects.toThrow(/^The system keyring could not protect local data: ./);
  expect(existsSync(join(app.home.sharedDataDir, "Local State"))).toBe(false);
});
