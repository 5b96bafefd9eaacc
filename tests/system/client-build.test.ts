import { existsSync, readdirSync, readFileSync, renameSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { users } from "../../sandbox/maker/users";
import { sha256 } from "../../sandbox/make/digest";
import { putFile, startLauncher, type Launcher } from "../support";
import { installVanilla, progressOf } from "../support/install";

const MANIFEST = "GET /api/v1/client/manifest";

const install = (launcher: Launcher, version: string) => launcher.call("install_orvel_client", { version });
const inProfile = (launcher: Launcher, path: string) => join(launcher.home.gameDir, "instances", path);

test("the client installs, is recorded, and is fetched again only when damaged", async () => {
  const launcher = await startLauncher();
  await expect(install(launcher, "1.8.9")).rejects.toThrow(
    "Install the vanilla Minecraft version before the Orvel client.",
  );
  await installVanilla(launcher, "1.8.9");
  expect(await launcher.call("orvel_client_installed_versions")).toEqual([]);

  const path = inProfile(launcher, "1.8.9/mods/orvel-client.jar");
  const installed = await install(launcher, "1.8.9");
  expect(installed).toEqual({ version: "3.4.1", build: "412", channel: "stable", path, downloaded: 1 });
  expect(Object.keys(installed as object).at(-1)).toBe("downloaded");
  expect(
    progressOf(launcher)
      .slice(-4)
      .map(({ stage }) => stage),
  ).toEqual([
    "Reading Orvel client manifest",
    "Downloading Orvel client",
    "Downloading Orvel client",
    "Orvel client installed",
  ]);
  const record = {
    build: "412",
    channel: "stable",
    id: "1.8.9",
    mc: "1.8.9",
    orvelVersion: "3.4.1",
    sha256: sha256(readFileSync(path)),
  };
  expect(readFileSync(inProfile(launcher, "1.8.9/orvel-install.json"), "utf8")).toBe(JSON.stringify(record, null, 2));
  putFile(inProfile(launcher, ".hidden/mods/orvel-client.jar"), "");
  putFile(inProfile(launcher, "1.20.1/mods/other.jar"), "");
  expect(await launcher.call("orvel_client_installed_versions")).toEqual(["1.8.9"]);

  const former = inProfile(launcher, "1.8.9/mods/ulmar-client.jar");
  renameSync(path, former);
  expect(await install(launcher, "1.8.9")).toMatchObject({ downloaded: 0 });
  expect(existsSync(former)).toBe(false);
  putFile(path, "damaged");
  expect(await install(launcher, "1.8.9")).toMatchObject({ downloaded: 1 });
});

test("the beta channel has its own builds and falls back to stable ones", async () => {
  const launcher = await startLauncher({ settings: { clientChannel: "beta" } });
  await launcher.signInAsGuest();
  for (const version of ["1.21.10", "1.20.1", "1.19.2"]) await installVanilla(launcher, version);
  expect(await launcher.call("orvel_client_versions")).toContain("1.21.10");
  expect(await install(launcher, "1.21.10")).toMatchObject({ channel: "beta", version: "3.5.0-beta.2" });
  expect(await install(launcher, "1.20.1")).toMatchObject({ channel: "stable" });
  await expect(install(launcher, "1.19.2")).rejects.toThrow(
    "Orvel has no valid beta client build for Minecraft 1.19.2.",
  );

  const stranger = { accountId: "nobody" };
  expect(await launcher.failure("orvel_client_versions", stranger)).toContain("no longer available");
  await launcher.call("settings_set", { patch: { clientChannel: "stable" } });
  expect(await launcher.call("orvel_client_versions", stranger)).not.toContain("1.21.10");
});

test("an expired session is renewed once, however many requests are refused together", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  await launcher.signInAsGuest();
  const signIns = () => sandbox.requests("POST /api/v1/auth/guest").length;
  const before = signIns();

  sandbox.state(users).sessions.clear();
  await Promise.all([1, 2, 3].map(() => launcher.call("orvel_client_versions")));
  expect(signIns()).toBe(before + 1);

  sandbox.script(MANIFEST, { status: 401 });
  expect(await launcher.failure("orvel_client_versions")).toBe("Orvel client manifest request failed with HTTP 401.");
  expect(signIns()).toBe(before + 2);
});

test("the session's token goes only to the service that the session belongs to", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await launcher.call("orvel_client_versions");
  const [request] = launcher.sandbox.requests(MANIFEST);
  expect(request?.url.origin).toBe(new URL(launcher.sandbox.apiBase).origin);
  expect(request?.headers.authorization).toMatch(/^Bearer orvel-/);
});

test("a bad answer to the manifest request is reported", async () => {
  const launcher = await startLauncher();
  for (const [answer, sentence] of [
    [{ status: 401 }, "failed with HTTP 401."],
    [{ status: 302, headers: { location: "https://api.orvel.example/api/v1/client/manifest" } }, "HTTP 302."],
    [{ cutAfter: 10 }, "Could not read the Orvel client manifest response: "],
    [{ body: {} }, "Could not parse the Orvel client manifest JSON: "],
  ] as const) {
    launcher.sandbox.script(MANIFEST, { ...answer, times: 1 });
    expect(await launcher.failure("orvel_client_versions")).toContain(sentence);
  }
});

test("the last list of client versions is kept for when the service is out of reach", async () => {
  const launcher = await startLauncher();
  const saved = () => launcher.call("orvel_client_versions_saved");
  const savedFile = join(launcher.home.appDataDir, "client-versions.json");
  expect(await saved()).toBeNull();
  const listed = await launcher.call("orvel_client_versions");
  expect(listed).toContain("1.20.4");
  expect(await saved()).toEqual(listed);

  await launcher.restart();
  launcher.sandbox.script(MANIFEST, { status: 503 });
  expect(await launcher.failure("orvel_client_versions")).toContain("HTTP 503.");
  expect(await saved()).toEqual(listed);
  await launcher.call("settings_set", { patch: { clientChannel: "beta" } });
  expect(await saved()).toBeNull();
  await launcher.call("settings_set", { patch: { clientChannel: "stable" } });

  for (const damaged of [
    "{",
    '{"channel":"stable","versions":["1.8.9"],"versions":["1.8.9"]}',
    '{"channel":"stable","versions":["../1.8.9"]}',
    '{"channel":"stable","versions":"1.8.9"}',
    '{"versions":["1.8.9"]}',
  ]) {
    putFile(savedFile, damaged);
    expect([damaged, await saved()]).toEqual([damaged, null]);
  }
  expect(readdirSync(launcher.home.appDataDir).filter((name) => name.includes("client-versions"))).toEqual([
    "client-versions.json",
  ]);
});
