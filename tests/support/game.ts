import { existsSync, readFileSync, renameSync, rmSync } from "node:fs";
import { join } from "node:path";
import { waitFor } from "../../sandbox";
import { putFile } from "../../sandbox/desktop/home";
import { installLoader, installVanilla } from "./install";
import type { Launcher } from "./launcher";

export type GameOrder = `${"log" | "print" | "error" | "fail" | "add-server"} ${string}` | `exit ${number}` | "quit";

export interface LaunchRequest {
  version: string;
  loader: string;
  instanceId?: string;
  accountId?: string;
  server?: string;
}

export interface GameExit {
  pid: number;
  version: string;
  code: number | null;
  logDirectory: string;
  recap?: object;
  log: string;
}

const ordersFile = (folder: string) => join(folder, "sandbox-orders.txt");
const reportFile = (folder: string) => join(folder, "sandbox-report.txt");

/** Tells the sandbox's game that runs, or will run, in `folder` what to do. Replaces orders that it has not read yet. */
export function orderGame(folder: string, ...orders: GameOrder[]): void {
  renameSync(putFile(`${ordersFile(folder)}.tmp`, orders.join("\n")), ordersFile(folder));
}

/** Waits until the game in `folder` runs, and answers how it was started. `env` has the launcher's variables only. */
export async function gameReport(folder: string) {
  await waitFor("the game to start", () => existsSync(reportFile(folder)));
  const lines = readFileSync(reportFile(folder), "utf8").split("\n");
  const all = (kind: string) =>
    lines.filter((line) => line.startsWith(`${kind} `)).map((line) => line.slice(kind.length + 1));
  const variables = all("env").filter((entry) => /^(ORVEL|ULMAR)_(?!TEST_)/.test(entry));
  return {
    // The sandbox's runtimes add options of their own.
    jvm: all("jvm").filter((option) => !/IgnoreUnrecognizedVMOptions|^-Dsandbox\./.test(option)),
    classpath: all("classpath").flatMap((path) => path.split(":")),
    main: all("main")[0],
    game: all("game"),
    env: Object.fromEntries(variables.map((entry) => entry.split(/=(.*)/, 2))) as Record<string, string>,
  };
}

export type GameReport = Awaited<ReturnType<typeof gameReport>>;

/** Installs what the pages would before such a launch. Only the oldest versions take Legacy Fabric for the client. */
export async function installGame(launcher: Launcher, { version, loader }: LaunchRequest): Promise<void> {
  await installVanilla(launcher, version);
  if (loader === "vanilla") return;
  if (loader !== "orvel") return void (await installLoader(launcher, version, loader));
  await installLoader(launcher, version, /^1\.[78]\./.test(version) ? "legacy-fabric" : "fabric");
  await launcher.call("install_orvel_client", { version });
}

/** Starts an installed game, and waits until its program runs. */
export async function launchGame(launcher: Launcher, request: LaunchRequest) {
  const folder = join(launcher.home.gameDir, "instances", request.instanceId ?? request.version);
  rmSync(reportFile(folder), { force: true });
  const result = await launcher.call<{ pid: number }>("launch_game", request);
  const { pid } = result;
  return {
    pid,
    folder,
    result,
    report: await gameReport(folder),
    /** Settles once the game has taken the orders. */
    async order(...orders: GameOrder[]) {
      orderGame(folder, ...orders);
      await waitFor("the game to take its orders", () => !existsSync(ordersFile(folder)));
    },
    exited: () => launcher.waitForEvent<GameExit>("game:exit", (exit) => exit.pid === pid),
  };
}
