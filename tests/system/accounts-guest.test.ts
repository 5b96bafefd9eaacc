import { existsSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import type { Script } from "../../sandbox/core/scripts";
import { users } from "../../sandbox/maker/users";
import { GUEST_NAME as username, startLauncher, type Launcher } from "../support";
import { signInWithMicrosoft } from "../support/microsoft";

const GUEST = "POST /api/v1/auth/guest";
const password = "correct horse";

async function codeOf(launcher: Launcher, id: string) {
  return (await launcher.call<{ code: string }>("recovery_code", { id })).code;
}

test("a guest keeps its key, and comes back by recovery code or by password", async () => {
  const launcher = await startLauncher();
  const guest = await launcher.signInAsGuest();
  const { id } = guest;
  expect(launcher.sandbox.requests(GUEST)[0]?.headers).toMatchObject({
    "x-ulmar-client": "launcher",
    "x-orvel-device": expect.stringMatching(/^[0-9a-f]{32}$/),
  });
  expect(statSync(join(launcher.home.sharedDataDir, "accounts.json")).mode & 0o777).toBe(0o600);
  expect(await launcher.call("accounts_add_offline", { username: " rOBIN " })).toEqual([guest]);

  launcher.sandbox.state(users).sessions.clear();
  expect(await launcher.call("set_password", { id, password })).toBe(true);
  const recoveryCode = await codeOf(launcher, id);
  expect(recoveryCode).toMatch(/^([0-9a-f]{8}-){7}[0-9a-f]{8}$/);

  expect(await launcher.call("remove_local_account", { id })).toEqual([]);
  expect(await launcher.failure("accounts_add_offline", { username })).toMatch(/^Orvel refused to sign in to this/);
  expect(await launcher.call("accounts_add_offline", { username, recoveryCode })).toEqual([guest]);

  await launcher.call("remove_local_account", { id });
  expect(await launcher.failure("add_with_password", { username, password: "wrong" })).toMatch(/with this password/);
  expect(await launcher.call("add_with_password", { username, password })).toEqual([guest]);
  expect(await launcher.call("set_password", { id, password: null })).toBe(false);
  await launcher.restart();
  expect(await launcher.call("renew_session")).toBe(true);
});

test("bad input, or a missing keyring, claims no name and stores nothing", async () => {
  const launcher = await startLauncher();
  const add = (args: object) => launcher.failure("accounts_add_offline", { username, ...args });
  expect(await add({ username: "a-b" })).toBe("Names must be 3–16 letters, numbers or underscores.");
  expect(await add({ recoveryCode: "" })).toBe("The recovery code must contain 64 hexadecimal characters.");
  expect(await launcher.failure("set_password", { id: "a", password: "🙂".repeat(7) })).toMatch(/at least 8/);
  launcher.send({ keyring: false });
  expect(await add({})).toBe(
    "The system keyring could not protect local data: no keyring is available. Install GNOME Keyring, or KeePassXC " +
      "with its Secret Service turned on, then try again",
  );
  expect(launcher.sandbox.requests(GUEST)).toEqual([]);
  expect(readdirSync(launcher.home.sharedDataDir)).not.toContain("Local State");
});

test("an answer that cannot be trusted stores no account", async () => {
  const launcher = await startLauncher();
  const user = { uuid: "a".repeat(32), username };
  const cases: [Script, string][] = [
    [{ drop: true }, "Could not reach the Orvel sign-in API."],
    [{ status: 429 }, "Too many attempts. Wait before trying again."],
    [
      { status: 307, headers: { location: "/api/v1/auth/guest" } },
      "Orvel could not sign in to this guest account (HTTP 307).",
    ],
    [{ body: { token: "t" } }, "Orvel returned invalid guest account data."],
    [{ body: { token: "", user } }, "Orvel returned an invalid game account."],
    [{ body: { token: "t", user: { ...user, uuid: "abc" } } }, "Orvel returned an invalid game account."],
    [{ body: { token: "t", user: { ...user, username: "Other" } } }, "Orvel returned an invalid game account."],
  ];
  for (const [script, sentence] of cases) {
    launcher.sandbox.script(GUEST, script);
    expect(await launcher.failure("accounts_add_offline", { username })).toBe(sentence);
  }
  expect(existsSync(join(launcher.home.sharedDataDir, "accounts.json"))).toBe(false);
});

test("half of a new credential does not replace the stored key", async () => {
  const launcher = await startLauncher();
  const { id } = await launcher.signInAsGuest();
  const before = await codeOf(launcher, id);
  for (const credential of [{ key: "b".repeat(64) }, { key: "short", token: "t" }]) {
    launcher.sandbox.script(`${GUEST}/password`, { body: { password: true, ...credential } });
    expect(await launcher.failure("set_password", { id, password })).toMatch(/updated credential\. Sign in again\.$/);
  }
  expect(await codeOf(launcher, id)).toBe(before);
});

test("a guest is removed only once its progress has moved to the Microsoft account", async () => {
  const launcher = await startLauncher();
  const guest = await launcher.signInAsGuest();
  const { id } = guest;
  expect(await launcher.failure("transfer_guest", { id })).toBe("Switch to your Microsoft account first.");

  const heir = await signInWithMicrosoft(launcher);
  launcher.sandbox.script(`${GUEST}/transfer`, { body: {}, times: 1 });
  expect(await launcher.failure("transfer_guest", { id })).toMatch(/returned an invalid summary/);
  expect(await launcher.call("accounts_list")).toEqual([guest, heir]);

  launcher.sandbox.state(users).sessions.clear();
  expect(await launcher.call("transfer_guest", { id })).toMatchObject({ coins: 2500, xp: 0 });
  expect(await launcher.call("accounts_list")).toEqual([heir]);
  expect(await launcher.call("accounts_profile")).toMatchObject({ username: heir.name, coins: 5000 });
});
