import { expect, test } from "vitest";
import { users } from "../../sandbox/maker/users";
import { minecraftServices } from "../../sandbox/public/minecraft-services";
import { startLauncher } from "../support";
import { signInWithMicrosoft } from "../support/microsoft";

const ME = "/api/v1/auth/me";
const GET_ME = { method: "GET", path: ME };
const GUEST = "POST /api/v1/auth/guest";
const XBOX_SIGN_IN = "POST https://api.minecraftservices.com/authentication/login_with_xbox";
// The launcher refreshes a game token that has less than this left.
const REFRESH_MARGIN_SECONDS = 12 * 3600;
const FRESH_SECONDS = 8;

test("the proxy passes the request on and hands back any status", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  expect(await launcher.call("api_request", GET_ME)).toMatchObject({ status: 401 });
  expect(sandbox.requests(ME)[0]?.headers.authorization).toBeUndefined();
  expect(await launcher.call("accounts_profile")).toBeNull();

  await launcher.signInAsGuest();
  const path = "/api/v1/things";
  const patch = { method: "PATCH", path: `${path}?a=1`, body: { b: [1] } };
  sandbox.script(path, { status: 302, headers: { location: ME } });
  expect(await launcher.call("api_request", patch)).toEqual({ status: 302, body: null });
  const sent = await sandbox.waitForRequest(`PATCH ${path}`);
  expect([sent.rawPath, sent.text(), sent.headers["x-orvel-client"]]).toEqual([patch.path, '{"b":[1]}', "launcher"]);
  expect(sent.headers["x-orvel-device"]).toBeUndefined();

  sandbox.script(path, { status: 500, body: "<html>" });
  expect(await launcher.failure("api_request", patch)).toMatch(/^Could not parse the Orvel API response: /);
  sandbox.script(path, { body: { long: "enough" }, cutAfter: 3 });
  expect(await launcher.failure("api_request", patch)).toMatch(/^Could not read the Orvel API response: /);
  expect(await launcher.failure("api_request", { method: "get", path })).toBe("Unsupported Orvel API request method.");
  expect(await launcher.failure("api_request", { method: "POST", path: "/api/v1/auth/Guest/" })).toMatch(/^Use the/);
  const guestSignIns = sandbox.requests(GUEST).length;
  const smuggled = { method: "POST", path: "/api/v1/auth/guest;x=1", body: { username: "Robin", key: "a" } };
  expect(await launcher.failure("api_request", smuggled)).toBe("Only Orvel API v1 paths are allowed.");
  expect(sandbox.requests(GUEST)).toHaveLength(guestSignIns);
});

test("requests that are refused together share one renewal", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  await launcher.signInAsGuest();
  sandbox.state(users).sessions.clear();
  const release = sandbox.hold(ME);
  const calls = [
    launcher.call("api_request", GET_ME),
    launcher.call("api_request", GET_ME),
    launcher.call("accounts_profile"),
  ];
  await sandbox.waitForRequest(ME, calls.length);
  release();
  expect(await Promise.all(calls)).toMatchObject([{ status: 200 }, { status: 200 }, { username: "Robin" }]);
  expect(sandbox.requests(GUEST)).toHaveLength(2);
});

test("a second refusal is the answer, and another guest's token is never stored", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  await launcher.signInAsGuest();
  const stopRefusing = sandbox.script(ME, { status: 401 });
  expect(await launcher.call("api_request", GET_ME)).toEqual({ status: 401, body: null });
  expect([sandbox.requests(ME).length, sandbox.requests(GUEST).length]).toEqual([2, 2]);

  sandbox.script(GUEST, { body: { token: "theirs", user: { uuid: "b".repeat(32), username: "Robin" } } });
  expect(await launcher.failure("accounts_profile")).toMatch(/^Orvel did not renew the selected guest account/);
  stopRefusing();
  expect(await launcher.call("api_request", GET_ME)).toMatchObject({ status: 200 });
  expect(sandbox.requests(ME).map(({ bearer }) => bearer)).not.toContain("theirs");
});

test("a Microsoft refresh during a refused request does not pass for a renewal", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  // The game token is signed in with a few seconds more than the launcher's margin, so that a step of the clock
  // well inside the held request's time limit makes the next look at the account refresh it.
  const tokens = sandbox.state(minecraftServices);
  const usualLife = tokens.tokenLifeSeconds;
  tokens.tokenLifeSeconds = REFRESH_MARGIN_SECONDS + FRESH_SECONDS;
  await signInWithMicrosoft(launcher);
  tokens.tokenLifeSeconds = usualLife;
  sandbox.state(users).sessions.clear();
  const release = sandbox.hold(ME);
  const refused = launcher.call("api_request", GET_ME);
  await sandbox.waitForRequest(ME);
  const refreshes = sandbox.requests(XBOX_SIGN_IN).length;
  launcher.send({ advance: (FRESH_SECONDS + 2) * 1000 });
  await launcher.call("accounts_session");
  expect(sandbox.requests(XBOX_SIGN_IN)).toHaveLength(refreshes + 1);
  release();
  expect(await refused).toMatchObject({ status: 200 });
});
