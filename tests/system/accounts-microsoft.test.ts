import { expect, test } from "vitest";
import type { Script } from "../../sandbox/core/scripts";
import { microsoft } from "../../sandbox/public/microsoft";
import { startLauncher } from "../support";
import { pickInSignInWindow, signInWithMicrosoft } from "../support/microsoft";

const TOKEN = "https://login.live.com/oauth20_token.srf";
const XBOX = "https://user.auth.xboxlive.com/user/authenticate";
const XSTS = "https://xsts.auth.xboxlive.com/xsts/authorize";
const LOGIN = "https://api.minecraftservices.com/authentication/login_with_xbox";
const PROFILE = "https://api.minecraftservices.com/minecraft/profile";
const MAKER = "/api/v1/auth/minecraft";
const MINUTE = 60_000;
const HOUR = 60 * MINUTE;

test("the chain tries the ticket forms in order, and signing in again replaces the account", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  sandbox.state(microsoft).ticketPrefix = "t=";
  const account = await signInWithMicrosoft(launcher);
  expect(account).toMatchObject({ name: "Juniper", type: "microsoft", skinUrl: expect.stringContaining("textures") });

  const sent = (target: string) =>
    sandbox.requests(target).map((request) => request.text().replace(/-[0-9a-f]{40}/, ""));
  const properties = '{"Properties":{"AuthMethod":"RPS","SiteName":"user.auth.xboxlive.com","RpsTicket":';
  expect(sent(XBOX)).toEqual(
    ["", "d=", "t="].map(
      (form) => `${properties}"${form}access"},"RelyingParty":"http://auth.xboxlive.com","TokenType":"JWT"}`,
    ),
  );
  expect(sent(XSTS)).toEqual([
    '{"Properties":{"SandboxId":"RETAIL","UserTokens":["xbox"]},"RelyingParty":"rp://api.minecraftservices.com/","TokenType":"JWT"}',
  ]);
  await signInWithMicrosoft(launcher);
  expect(await launcher.call("accounts_list")).toEqual([account]);
});

test("each step's refusal has its own sentence, and stores nothing", async () => {
  const launcher = await startLauncher();
  const cases: [string, Script, string][] = [
    [TOKEN, { status: 400 }, "Microsoft authorization-code exchange failed with HTTP 400."],
    [TOKEN, { body: { access_token: "a" } }, "Microsoft did not return a refresh token."],
    [XBOX, { status: 400, body: {} }, "Xbox Live rejected the sign-in."],
    [XBOX, { status: 400 }, "Could not parse an authentication response: "],
    [XBOX, { body: { Token: "t", DisplayClaims: { xui: [] } } }, "Xbox Live returned no user identifier."],
    [XSTS, { status: 401, body: { XErr: 2148916233 } }, "This Microsoft account has no Xbox profile."],
    [XSTS, { status: 401, body: { XErr: "2148916238" } }, "This is a child account"],
    [XSTS, { status: 401, body: [] }, "Couldn't authorize with Xbox Live."],
    [LOGIN, { status: 429, body: {} }, "Minecraft rejected the sign-in."],
    [PROFILE, { status: 404 }, "This account doesn't own Minecraft: Java Edition."],
    [PROFILE, { status: 500 }, "Couldn't load your Minecraft profile."],
    [MAKER, { status: 403, body: { message: "You are banned." } }, "You are banned."],
    [MAKER, { status: 502, body: "<html>" }, "Orvel Microsoft sign-in failed with HTTP 502."],
  ];
  for (const [target, script, sentence] of cases) {
    const restore = launcher.sandbox.script(target, script);
    pickInSignInWindow(launcher);
    expect(await launcher.failure("accounts_add_microsoft")).toContain(sentence);
    restore();
  }
  expect(await launcher.call("accounts_list")).toEqual([]);
});

test("a token in its last twelve hours is refreshed once, with the player's name and skin", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  const { id } = await signInWithMicrosoft(launcher);
  launcher.send({ advance: 12 * HOUR - 5 * MINUTE });
  await launcher.call("accounts_session");
  expect(sandbox.requests(TOKEN)).toHaveLength(1);

  sandbox.script(PROFILE, { body: { id, name: "Renamed", skins: [{ url: "old", state: "INACTIVE" }] } });
  launcher.send({ advance: 5 * MINUTE + 1 });
  const renamed = { id, name: "Renamed", skinUrl: null };
  expect(await launcher.call("accounts_session")).toMatchObject({ account: renamed });
  expect(await launcher.call("accounts_list")).toMatchObject([renamed]);
  await launcher.call("accounts_session");
  expect(sandbox.requests(TOKEN)).toHaveLength(2);

  sandbox.script(TOKEN, { status: 400 });
  launcher.send({ advance: 24 * HOUR });
  expect(await launcher.failure("accounts_session")).toBe("Microsoft token refresh failed with HTTP 400.");
});
