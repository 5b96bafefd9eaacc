import { createDecipheriv } from "node:crypto";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { redirect } from "../../sandbox";
import { runProgram } from "../../sandbox/desktop/programs";
import { users } from "../../sandbox/maker/users";
import { microsoft } from "../../sandbox/public/microsoft";
import { startWindow, type Account, type LauncherWindow } from "../support";
import { focusWindow } from "./support/screen";

const TITLE = "^Sign in with Microsoft$";
const AUTHORIZE = "https://login.live.com/oauth20_authorize.srf";
const DESKTOP_PAGE = "https://login.live.com/oauth20_desktop.srf";

/** The key that the keyring holds, and the account key that it seals in `Local State`, in every form they may take. */
async function accountKeys(app: LauncherWindow): Promise<(string | Buffer)[]> {
  const lookUp = ["secret-tool", "lookup", "application", "gg.orvel.launcher", "name", "data-protection-key"];
  const keyringKey = Buffer.from(await runProgram(lookUp, app.rig.env), "hex");
  const localState = JSON.parse(readFileSync(join(app.home.sharedDataDir, "Local State"), "utf8"));
  // "DPAPI", then "v10", the nonce, the sealed key and the tag.
  const sealed = Buffer.from(localState.os_crypt.encrypted_key, "base64").subarray("DPAPIv10".length);
  const decipher = createDecipheriv("aes-256-gcm", keyringKey, sealed.subarray(0, 12));
  decipher.setAuthTag(sealed.subarray(-16));
  const accountKey = Buffer.concat([decipher.update(sealed.subarray(12, -16)), decipher.final()]);
  return [keyringKey, accountKey].flatMap((key) => [key, key.toString("hex"), key.toString("base64")]);
}

function filesHolding(folder: string, secrets: (string | Buffer)[]): string[] {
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

  const keys = await accountKeys(app);
  await app.rig.killProcesses("ORVEL_AUTOMATION=1");
  const { sessions, byUuid } = app.sandbox.state(users);
  const guestKeys = [...byUuid.values()].flatMap(({ guest }) => guest?.key ?? []);
  const secrets = [...sessions.keys(), ...app.sandbox.state(microsoft).tokens.keys(), ...guestKeys, ...keys];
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
