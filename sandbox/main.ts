/** The second half of `scripts/run`: starts the stand-ins, and runs the launcher on them until it exits. */
import { spawn } from "node:child_process";
import { once } from "node:events";
import { existsSync, readFileSync, rmSync } from "node:fs";
import { homedir } from "node:os";
import { join, resolve } from "node:path";
import { startSandbox, type Sandbox } from ".";
import { Home, putFile } from "./desktop/home";
import { builtProgram, runProgram, trusting, type Env } from "./desktop/programs";
import { startKeyring, startSessionBus } from "./desktop/session-bus";
import { microsoftSignIn } from "./maker";
import { bringListedServersOnline } from "./public/minecraft-servers";

const PROBE_URL = "https://piston-meta.mojang.com/mc/game/version_manifest_v2.json";
const PROBE_SECONDS = "5";

/** How to start the launcher: the command, and what to lay over the environment. */
interface Launch {
  command: string[];
  env: Env;
}

/** Asks with curl, which follows the same proxy settings as the launcher. */
function publicServicesAnswer(): Promise<boolean> {
  const probe = ["curl", "--silent", "--fail", "--head", "--max-time", PROBE_SECONDS, PROBE_URL];
  return runProgram(probe, process.env).then(Boolean, () => false);
}

async function wantsAllStandIns(args: string[]): Promise<boolean> {
  if (args.includes("--sandbox")) return true;
  if (await publicServicesAnswer()) return false;
  console.log("Minecraft's public services cannot be reached.");
  return true;
}

/** The launcher gets folders of its own, and stays on the user's desktop with its sound, theme and keyring. */
function onRealServices(home: Home, sandbox: Sandbox): Launch {
  sandbox.state(microsoftSignIn).asksRealServices = true;
  const { APPDATA, XDG_DATA_HOME, XDG_CACHE_HOME } = home.env;
  const no_proxy = [process.env.no_proxy, "127.0.0.1"].filter(Boolean).join(",");
  return { command: [builtProgram("orvel")], env: { APPDATA, XDG_DATA_HOME, XDG_CACHE_HOME, no_proxy } };
}

async function withOwnTrust(caFile: string, command: string[]): Promise<string[]> {
  try {
    await runProgram(trusting(caFile, ["true"]), process.env);
    return trusting(caFile, command);
  } catch {
    console.log("bwrap does not work here, so pictures from public services and Microsoft's sign-in page won't load.");
    return command;
  }
}

async function onStandIns(home: Home, sandbox: Sandbox): Promise<Launch> {
  const bus = await startSessionBus(home);
  sandbox.onClose(() => bus.daemon.stop());
  const keyring = await startKeyring(home, bus.address);
  sandbox.onClose(() => keyring.stop());
  // The user's display and sound are found through the real runtime folder and X authority file.
  const XDG_RUNTIME_DIR = process.env.XDG_RUNTIME_DIR ?? home.env.XDG_RUNTIME_DIR;
  const XAUTHORITY = process.env.XAUTHORITY ?? join(homedir(), ".Xauthority");
  const desktop = { XDG_RUNTIME_DIR, XAUTHORITY, DBUS_SESSION_BUS_ADDRESS: bus.address, NO_AT_BRIDGE: "1" };
  return {
    command: await withOwnTrust(sandbox.caFile, [builtProgram("orvel")]),
    env: { ...home.env, ...sandbox.proxyEnv, ...desktop },
  };
}

async function runLauncher({ command: [program = "", ...leading], env }: Launch, args: string[]): Promise<number> {
  const launcher = spawn(program, [...leading, ...args], { env: { ...process.env, ...env }, stdio: "inherit" });
  for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"] as const) process.on(signal, () => launcher.kill(signal));
  const [code] = await once(launcher, "exit");
  return code ?? 1;
}

/** The launch of a run that is still going on in this folder. A second start joins it and leaves its settings alone. */
async function runningLaunch(file: string): Promise<Launch | undefined> {
  if (!existsSync(file)) return undefined;
  const launch = JSON.parse(readFileSync(file, "utf8")) as Launch & { apiBase: string };
  const health = await fetch(`${launch.apiBase}/api/v1/health`).catch(() => undefined);
  return health?.ok ? launch : undefined;
}

async function main(args: string[]): Promise<number> {
  const allStandIns = await wantsAllStandIns(args);
  const launcherArgs = args.filter((arg) => arg !== "--sandbox");
  const home = new Home(resolve("build/run", allStandIns ? "sandbox" : "online"));
  const launchFile = home.path("launch.json");
  const running = await runningLaunch(launchFile);
  if (running) return runLauncher(running, launcherArgs);

  const sandbox = await startSandbox({ stateFolder: home.path("stand-ins") });
  try {
    const launch = allStandIns ? await onStandIns(home, sandbox) : onRealServices(home, sandbox);
    await bringListedServersOnline(sandbox);
    home.seedSettings({ apiBase: sandbox.apiBase });
    putFile(launchFile, { ...launch, apiBase: sandbox.apiBase });
    console.log(
      allStandIns
        ? "Using stand-ins for every service, and a private keyring. Accounts, mods and the game are make-believe."
        : "Using the real public services and a stand-in for the maker's service.",
    );
    console.log(`Data folder: ${home.root}`);
    return await runLauncher(launch, launcherArgs);
  } finally {
    rmSync(launchFile, { force: true });
    await sandbox.close();
  }
}

process.exit(await main(process.argv.slice(2)));
