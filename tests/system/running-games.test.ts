import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { putFile, startLauncher, waitFor } from "../support";
import { installGame, launchGame, type LaunchRequest } from "../support/game";

const VANILLA = { version: "1.20.1", loader: "vanilla" };
const CLIENT = { version: "1.20.1", loader: "orvel" };
const MINUTE = 60_000;

async function playing(request: LaunchRequest, settings: object = {}) {
  const launcher = await startLauncher({ settings });
  await launcher.signInAsGuest();
  await installGame(launcher, request);
  return { launcher, game: await launchGame(launcher, request) };
}

test("the pages learn how each game ended", async () => {
  const { launcher, game } = await playing(VANILLA);
  await game.order("quit");
  expect(await game.exited()).toEqual({
    pid: game.pid,
    version: "1.20.1",
    code: 0,
    logDirectory: join(game.folder, "logs"),
    log: expect.stringMatching(/^[^-]*Stopping!\s*$/),
  });

  const crashing = await launchGame(launcher, VANILLA);
  await crashing.order(`error Could not open ${launcher.home.path("world")}`, "exit 255");
  const crash = await crashing.exited();
  expect(crash).toMatchObject({ code: 255, log: expect.stringContaining("Could not open ~/world") });
  expect(crash.log).toContain("Sound engine started");

  const stopped = await launchGame(launcher, VANILLA);
  await launcher.call("kill_game", { pid: stopped.pid });
  expect(await stopped.exited()).toMatchObject({ code: null });
  expect(await launcher.failure("kill_game", { pid: stopped.pid })).toBe(
    "The selected Minecraft process is no longer running.",
  );

  const killed = await launchGame(launcher, VANILLA);
  process.kill(killed.pid, "SIGKILL");
  expect(await killed.exited()).toMatchObject({ code: 137 });
  expect(await launcher.call("running_instances")).toEqual([]);
  expect(await launcher.call("ensure_game_stopped")).toBeNull();
});

test("a session reaches the play statistics, with its server and a recap", async () => {
  const { launcher, game } = await playing({ ...CLIENT, server: "Play.Example.org" });
  // Tag lines are read in order, so the answer shows that the launcher has seen the game join.
  const nonce = "0".repeat(32);
  await game.order(`print [OrvelSwitch] ${game.report.env.ORVEL_IPC_KEY} ["${nonce}","${nonce}"]`);
  await waitFor("the answer", () => existsSync(join(game.report.env.ORVEL_SWITCH_DIR ?? "", `${nonce}.json`)));
  launcher.send({ advance: 10 * MINUTE });
  await launcher.call("running_instances");

  const session = { ms: 9 * MINUTE, hits: 80, bestCombo: 6, maxCps: 9, blocks: 400, servers: [] };
  await game.order(`print [OrvelSession] ${JSON.stringify(session)}`, "exit 0");
  expect((await game.exited()).recap).toMatchObject({ version: "1.20.1", session: { hits: 80 } });
  const tenMinutes = expect.toSatisfy((ms: number) => ms >= 10 * MINUTE);
  expect(await launcher.call("playtime_stats")).toMatchObject({
    sessions: 1,
    byVersion: { "1.20.1": tenMinutes },
    byServer: { "play.example.org:25565": tenMinutes },
    recent: [{ address: "play.example.org:25565", version: "1.20.1" }],
  });
});

test("a game that was played is offered in the jump list once it ends", async () => {
  const { launcher, game } = await playing(VANILLA);
  const entry = join(launcher.home.env.XDG_DATA_HOME, "applications/gg.orvel.launcher.desktop");
  await waitFor("the desktop entry", () => existsSync(entry));
  expect(readFileSync(entry, "utf8")).not.toContain("Play Minecraft 1.20.1");
  launcher.send({ advance: MINUTE });
  await launcher.call("running_instances");

  await game.order("quit");
  await game.exited();
  await waitFor("the jump list", () => readFileSync(entry, "utf8").includes("Name=Play Minecraft 1.20.1\n"));
});

test("the game switches accounts through a private folder that goes with it", async () => {
  const { launcher, game } = await playing(CLIENT);
  const { ORVEL_IPC_KEY: key, ORVEL_SWITCH_DIR: folder = "", ORVEL_TOKEN: token, ORVEL_ACCOUNTS } = game.report.env;
  const [{ id }] = JSON.parse(ORVEL_ACCOUNTS ?? "") as [{ id: string }];
  await launcher.signInAsGuest("Alex");
  const answerFile = (digit: string) => join(folder, `${digit.repeat(32)}.json`);
  const request = (digit: string, account: string, withKey = key) =>
    `print [OrvelSwitch] ${withKey} ${JSON.stringify({ id: account, nonce: digit.repeat(32) })}` as const;

  await game.order(request("a", id, "f".repeat(32)), request("b", "1".repeat(32)), request("b", id), request("c", id));
  await waitFor("the answers", () => existsSync(answerFile("b")) && existsSync(answerFile("c")));
  expect(readFileSync(answerFile("b"), "utf8")).toBe('{"error":"Sign into this account again in Orvel.","ok":false}');
  expect(JSON.parse(readFileSync(answerFile("c"), "utf8"))).toEqual({
    ok: true,
    name: "Robin",
    uuid: id.replaceAll("-", ""),
    type: "offline",
    accessToken: "0",
    orvelToken: token,
    ulmarToken: token,
  });
  expect(readdirSync(folder)).toHaveLength(2);
  expect([folder, answerFile("c")].map((path) => statSync(path).mode & 0o777)).toEqual([0o700, 0o600]);
  expect(launcher.home.storedSettings().tauriAccountId).toBe(id);

  await game.order("quit");
  expect((await game.exited()).log).not.toContain(key);
  await waitFor("the folder to go", () => !existsSync(folder));
});

test.each([{ kill: false }, { kill: true }])("a game outlives its launcher (killed: $kill)", async ({ kill }) => {
  const { launcher, game } = await playing(CLIENT);
  const folder = game.report.env.ORVEL_SWITCH_DIR ?? "";
  putFile(join(folder, "answer.json"), "a token");
  await launcher.restart({ kill });
  expect(existsSync(folder)).toBe(false);

  await game.order("add-server late.example.org", "quit");
  await waitFor("the game to end", () =>
    readFileSync(join(game.folder, "logs/tauri-stdout.log")).includes("Stopping!"),
  );
  await launchGame(launcher, CLIENT);
  expect(readFileSync(join(launcher.home.gameDir, "servers-shared.dat"), "latin1")).toContain("late.example.org");
});

test("a server added in one profile is there in the next", async () => {
  const { launcher, game } = await playing(VANILLA);
  await game.order("add-server friends.example.org", "quit");
  await game.exited();
  const other = await launchGame(launcher, { ...VANILLA, instanceId: "other" });
  expect(readFileSync(join(other.folder, "servers.dat"), "latin1")).toContain("friends.example.org");
});

test.each([
  { afterLaunch: "minimize", action: "minimize" },
  { afterLaunch: "close", action: "hide" },
])("with $afterLaunch, the window is away until the last game ends", async ({ afterLaunch, action }) => {
  const { launcher, game } = await playing(VANILLA, { afterLaunch });
  const second = await launchGame(launcher, { ...VANILLA, instanceId: "second" });
  await launcher.waitForDesktop(action);
  await game.order("quit");
  await game.exited();
  expect(launcher.desktop("present")).toEqual([]);
  await second.order("quit");
  await second.exited();
  expect(launcher.desktop("present")).toHaveLength(1);
});
