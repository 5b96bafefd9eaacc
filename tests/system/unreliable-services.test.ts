import { expect, test } from "vitest";
import { Answer, type Script } from "../../sandbox";
import { MANIFEST_URL } from "../../sandbox/public/mojang";
import { RESOURCES } from "../../sandbox/public/mojang/store";
import { MODRINTH_API } from "../../sandbox/public/modrinth";
import { startLauncher, type Launcher } from "../support";
import { pickInSignInWindow } from "../support/microsoft";
import { startWithProfile } from "../support/mods";

const GUEST = "POST /api/v1/auth/guest";
const BOOTSTRAP = "/api/v1/launcher/bootstrap";
const MOD_FILES = "https://cdn.modrinth.com/*";

/** The ways an answer goes wrong, each with a name for the test's title. */
const FAULTS: [string, Script][] = [
  ["dropped", { drop: true }],
  ["cut mid-body", { cutAfter: 40 }],
  ["corrupt", { corrupt: true }],
];

/** Each command that talks to an outside service, with the address it needs and the sentence a fault brings. */
const COMMANDS: [string, string, (launcher: Launcher) => Promise<string>, RegExp][] = [
  ["sign-in", GUEST, (launcher) => launcher.failure("accounts_add_offline", { username: "Robin" }), /Orvel/],
  ["the version manifest", MANIFEST_URL, (launcher) => launcher.failure("minecraft_versions"), /Minecraft metadata/],
  [
    "an asset download",
    `${RESOURCES}/*`,
    (launcher) => launcher.failure("install_vanilla", { version: "1.20.1" }),
    /^Couldn't download /,
  ],
  [
    "the maker's bootstrap",
    BOOTSTRAP,
    (launcher) => launcher.failure("api_request", { method: "GET", path: BOOTSTRAP }),
    /Orvel API/,
  ],
];

test.each(COMMANDS)("%s gives a clear error for every broken answer", async (_, address, run, sentence) => {
  const launcher = await startLauncher();
  for (const [fault, script] of [...FAULTS, ["truncated JSON", { body: '{"token":"t","user":{"uuid"' }] as const]) {
    launcher.sandbox.script(address, script);
    expect(await run(launcher), fault).toMatch(sentence);
  }
});

test("a guest name whose claim was answered but not heard is still the player's", async () => {
  const launcher = await startLauncher();
  launcher.sandbox.script(GUEST, { cutAfter: 10, times: 1 });
  expect(await launcher.failure("accounts_add_offline", { username: "Robin" })).toBe(
    "Orvel returned invalid guest account data.",
  );
  expect(await launcher.signInAsGuest("Robin")).toMatchObject({ name: "Robin" });
});

/** Moves the launcher's clock on until `call` settles, as a silent server's time runs out. */
async function waitOutStall<Value>(launcher: Launcher, call: Promise<Value>): Promise<Value> {
  let settled = false;
  void call.finally(() => (settled = true)).catch(() => {});
  for (let round = 0; round < 20 && !settled; round++) {
    launcher.send({ advance: 60_000 });
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  if (!settled) throw new Error("Still waiting after twenty minutes on the launcher's clock.");
  return call;
}

test("a download whose server falls silent fails, and the next attempt installs", async () => {
  const launcher = await startLauncher();
  const stall = launcher.sandbox.script(`${RESOURCES}/*`, { stallAfter: 10 });
  const failure = launcher.failure("install_vanilla", { version: "1.20.1" });
  await launcher.sandbox.waitForRequest(`${RESOURCES}/*`);
  expect(await waitOutStall(launcher, failure)).toMatch(/^Couldn't download .*timed out/);
  stall();
  expect(await launcher.call("install_vanilla", { version: "1.20.1" })).toMatchObject({ installed: true });
});

/** A byte now and then, as from a server that is all but gone: never enough to fill the mod. */
async function* drip(): AsyncIterable<string> {
  for (let count = 0; count < 1000; count++) {
    yield "x";
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

/** The ways a server falls silent, each with a name for the test's title. */
const STALLS: [string, () => Script][] = [
  ["never answers", () => ({ hang: true })],
  ["stops mid-answer", () => ({ stallAfter: 10 })],
  ["drips", () => ({ handle: () => new Answer(200, drip()) })],
];

const signInWithMicrosoft = (launcher: Launcher) => {
  pickInSignInWindow(launcher);
  return launcher.call("accounts_add_microsoft");
};

/** Each step of signing in, and the first fetches of a start, with the address that may fall silent. */
const WAITS: [string, string, (launcher: Launcher) => Promise<unknown>][] = [
  ["the Microsoft token exchange", "https://login.live.com/oauth20_token.srf", signInWithMicrosoft],
  ["the Xbox Live sign-in", "https://user.auth.xboxlive.com/user/authenticate", signInWithMicrosoft],
  ["the game service's login", "https://api.minecraftservices.com/authentication/login_with_xbox", signInWithMicrosoft],
  ["the Minecraft profile", "https://api.minecraftservices.com/minecraft/profile", signInWithMicrosoft],
  ["the maker's sign-in", "/api/v1/auth/minecraft", signInWithMicrosoft],
  ["the maker's bootstrap", BOOTSTRAP, (launcher) => launcher.call("api_request", { method: "GET", path: BOOTSTRAP })],
  ["the version manifest", MANIFEST_URL, (launcher) => launcher.call("minecraft_versions")],
];

test.each(WAITS)("%s that falls silent fails in the launcher's time, and works after", async (_, address, run) => {
  const launcher = await startLauncher();
  for (const [stall, script] of STALLS) {
    const mend = launcher.sandbox.script(address, script());
    const asked = launcher.sandbox.requests(address).length;
    const failure = run(launcher).then(
      (answer) => `succeeded with ${JSON.stringify(answer)}`,
      (error: Error) => error.message,
    );
    await launcher.sandbox.waitForRequest(address, asked + 1);
    expect(await waitOutStall(launcher, failure), stall).toMatch(/timed out/);
    mend();
  }
  await run(launcher);
});

test("a Modrinth search and a mod install give a clear error for every broken answer", async () => {
  const { call, failure, files, launcher, sandbox } = await startWithProfile();
  for (const [fault, script] of FAULTS) {
    sandbox.script(`${MODRINTH_API}/search`, { ...script, times: 1 });
    expect(await failure("mods_browse", { query: "zoom", category: "", sort: "relevance", offset: 0 }), fault).toMatch(
      /Modrinth/,
    );
    const mend = sandbox.script(MOD_FILES, script);
    expect(await failure("mods_install", { project: "catnap" }), fault).toMatch(/download/i);
    expect(files()).toEqual([]);
    mend();
  }
  sandbox.script(`${MODRINTH_API}/search`, { stallAfter: 0, times: 1 });
  const search = failure("mods_browse", { query: "zoom", category: "", sort: "relevance", offset: 0 });
  await sandbox.waitForRequest(`${MODRINTH_API}/search`);
  expect(await waitOutStall(launcher, search)).toBe("Could not reach Modrinth: the request timed out");
  for (const script of [{ stallAfter: 0 }, { handle: () => new Answer(200, drip()) }]) {
    const mend = sandbox.script(MOD_FILES, script);
    const install = failure("mods_install", { project: "catnap" });
    await sandbox.waitForRequest(MOD_FILES);
    expect(await waitOutStall(launcher, install)).toMatch(/timed out/);
    mend();
  }
  expect((await call<{ installed: string[] }>("mods_install", { project: "catnap" })).installed).toEqual(["Catnap"]);
});
