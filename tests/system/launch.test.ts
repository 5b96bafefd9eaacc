import { existsSync, readFileSync, rmSync } from "node:fs";
import { basename, join } from "node:path";
import { expect, test } from "vitest";
import { GUEST_NAME, putFile, startLauncher, waitFor, type Launcher } from "../support";
import { installGame, launchGame, type LaunchRequest } from "../support/game";

const VANILLA = { version: "1.20.1", loader: "vanilla" };
const MEMORY = ["-Xmx2048M", "-Xms1024M", "-XX:+UseG1GC"];
const MODDED = [...MEMORY, "-Dfabric.skipMcProvider=false"];
const WINDOW = ["--width", "1280", "--height", "720"];
const KNOT = "net.fabricmc.loader.impl.launch.knot.KnotClient";

async function readyToPlay(request: LaunchRequest, settings: object = {}) {
  const launcher = await startLauncher({ settings });
  const account = await launcher.signInAsGuest();
  await installGame(launcher, request);
  return { launcher, account };
}

const inGameDir = (launcher: Launcher, ...parts: string[]) => join(launcher.home.gameDir, ...parts);
const nativesOption = (launcher: Launcher, version: string) =>
  `-Djava.library.path=${inGameDir(launcher, "versions", version, "natives")}`;
const apiVariables = ({ sandbox }: Launcher) => ({
  ORVEL_API: sandbox.apiBase,
  ULMAR_API: sandbox.apiBase,
  ORVEL_ACCOUNT_TYPE: "offline",
  ULMAR_ACCOUNT_TYPE: "offline",
});

test("a vanilla game gets exactly its command line, and nothing in its environment", async () => {
  const { launcher, account } = await readyToPlay(VANILLA);
  const { version } = await launcher.call<{ version: string }>("app_info");
  const { pid, folder, result, report } = await launchGame(launcher, { ...VANILLA, server: "play.example.org" });

  expect(result).toEqual({ pid, version: "1.20.1", loader: "vanilla", logDirectory: join(folder, "logs") });
  const options = {
    username: GUEST_NAME,
    version: "1.20.1",
    gameDir: folder,
    assetsDir: inGameDir(launcher, "assets"),
    assetIndex: "1.20",
    uuid: account.id.replaceAll("-", ""),
    accessToken: "0",
    userType: "legacy",
    versionType: "Orvel",
    clientId: "",
    xuid: "",
    width: "1280",
    height: "720",
    quickPlayMultiplayer: "play.example.org:25565",
  };
  expect({ ...report, classpath: report.classpath.map((path) => basename(path)) }).toEqual({
    jvm: [
      ...MEMORY,
      nativesOption(launcher, "1.20.1"),
      "-Dminecraft.launcher.brand=orvel",
      `-Dminecraft.launcher.version=${version}`,
    ],
    classpath: [
      "gson-2.10.jar",
      "log4j-core-2.19.0.jar",
      "lwjgl-3.3.1.jar",
      "lwjgl-3.3.1-natives-linux.jar",
      "1.20.1.jar",
    ],
    main: "net.minecraft.client.main.Main",
    game: Object.entries(options).flatMap(([name, value]) => [`--${name}`, value]),
    env: {},
  });

  const plan = readFileSync(join(folder, "logs/tauri-launch-plan.log"), "utf8").split("\n");
  expect(plan).toEqual([
    expect.stringMatching(/^Java: .*java17.*\/bin\/java$/),
    "Loader: vanilla",
    "Loader profile: unknown",
    "Loader profile libraries: 0",
    "Resolved libraries: 4",
    "Main class: net.minecraft.client.main.Main",
    "JVM arguments: 9",
    "Game arguments: 28",
    "Classpath entries: 5",
    ...report.classpath.map((path) => `${path} [present]`),
    "",
  ]);
});

test.each([
  { version: "1.20.1", loader: "fabric", main: KNOT, lastJvm: /^-DFabricMcEmu=/, lastGame: ["--xuid", ""] },
  { version: "1.8.9", loader: "legacy-fabric", main: KNOT, lastJvm: /natives$/, lastGame: ["--userProperties", "{}"] },
  {
    version: "1.20.1",
    loader: "forge",
    main: "cpw.mods.bootstraplauncher.BootstrapLauncher",
    lastJvm: /^-DlibraryDirectory=\/.*\/libraries$/,
    lastGame: ["--fml.mcVersion", "1.20.1"],
  },
  {
    version: "1.8.9",
    loader: "forge",
    main: "net.minecraft.launchwrapper.Launch",
    lastJvm: /natives$/,
    lastGame: ["--tweakClass", "net.minecraftforge.fml.common.launcher.FMLTweaker"],
  },
])("$loader starts $version, and learns no token", async ({ version, loader, main, lastJvm, lastGame }) => {
  const { launcher } = await readyToPlay({ version, loader });
  const { report, folder } = await launchGame(launcher, { version, loader, instanceId: "modded" });
  expect(report.main).toBe(main);
  expect(report.jvm.slice(0, 5)).toEqual([...MODDED, nativesOption(launcher, version)]);
  expect(report.jvm.at(-1)).toMatch(lastJvm);
  expect(report.game.slice(-6)).toEqual([...lastGame, ...WINDOW]);
  expect(report.env).toEqual(apiVariables(launcher));
  expect(existsSync(join(folder, "options.txt"))).toBe(loader === "legacy-fabric");
});

test("the Orvel client gets its token, the accounts, the personal bests and the display", async () => {
  const request = { version: "26.1.2", loader: "orvel" };
  const { launcher, account } = await readyToPlay(request, { borderless: true, batterySaver: false });
  putFile(join(launcher.home.appDataDir, "playtime.json"), { bests: { cps: 12, combo: 4, hits: 300 } });
  const { report } = await launchGame(launcher, request);

  expect(report.jvm.slice(0, 9)).toEqual([
    "-Dorvel.bests=cps:12,combo:4,hits:300",
    "-Dulmar.bests=cps:12,combo:4,hits:300",
    ...MODDED,
    "-Dorg.lwjgl.opengl.Window.undecorated=true",
    "-Dorvel.borderless=true",
    "-Dulmar.borderless=true",
  ]);
  expect(report.game).toContain("Orvel 26.1.2");
  expect(report.game.slice(-6)).toEqual(["--width", "2560", "--height", "1440", "--graphicsBackend", "opengl"]);

  const { env } = report;
  expect(env).toMatchObject({ ...apiVariables(launcher), ORVEL_IPC_KEY: expect.stringMatching(/^[0-9a-f]{32}$/) });
  expect(JSON.parse(env.ORVEL_ACCOUNTS ?? "")).toEqual([account]);
  const headers = { authorization: `Bearer ${env.ORVEL_TOKEN}` };
  expect((await fetch(`${env.ORVEL_API}/api/v1/auth/me`, { headers })).status).toBe(200);
  for (const [name, value] of Object.entries(env)) expect(env[name.replace("ORVEL", "ULMAR")]).toBe(value);
});

test("the first thing that is wrong is the one reported", async () => {
  const launcher = await startLauncher();
  const refusal = (request: object) => launcher.failure("launch_game", { ...VANILLA, ...request });
  expect(await refusal({ server: "", version: "../x" })).toBe("Choose a valid Minecraft server address.");
  expect(await refusal({ version: "../x", instanceId: "" })).toBe("Choose a valid Minecraft release.");
  expect(await refusal({ instanceId: "", loader: "Forge" })).toBe("Choose a valid game profile.");
  expect(await refusal({ loader: "Forge" })).toBe("Choose a supported Minecraft loader.");
  expect(await refusal({})).toMatch(/^Could not read Minecraft version metadata at /);

  await installGame(launcher, VANILLA);
  const versionFile = (name: string) => inGameDir(launcher, "versions/1.20.1", name);
  expect(await refusal({ loader: "orvel" })).toBe("The orvel profile is not installed for Minecraft 1.20.1.");
  putFile(versionFile("forge.json"), { build: "1" });
  expect(await refusal({ loader: "forge" })).toBe("The Forge install record has no version profile.");
  putFile(versionFile("1.20.1-loader.json"), {});
  expect(await refusal({ loader: "orvel" })).toBe("Install the Orvel client before launching this profile.");
  expect(await refusal({})).toBe("Sign in to an account before launching Minecraft.");

  await launcher.signInAsGuest();
  await launcher.call("settings_set", { patch: { jvmArgs: "-javaagent:x.jar" } });
  expect(await refusal({})).toBe("That Java argument is not allowed: -javaagent:x.jar");
  rmSync(versionFile("natives"), { recursive: true });
  expect(await refusal({})).toBe("Minecraft native libraries are missing; reinstall this version.");
  rmSync(inGameDir(launcher, "libraries/com/google"), { recursive: true });
  expect(await refusal({})).toMatch(/^A required Minecraft library is missing: com\/google\//);
  rmSync(versionFile("1.20.1.jar"));
  expect(await refusal({})).toBe("Install the selected Minecraft version before launching it.");
  expect(await launcher.call("running_instances")).toEqual([]);
});

test("a Java that cannot be run is reported", async () => {
  const request = { version: "1.8.9", loader: "vanilla" };
  const { launcher } = await readyToPlay(request);
  await launcher.call("settings_set", { patch: { javaPath: putFile(launcher.home.path("java"), "") } });
  expect(await launcher.failure("launch_game", request)).toBe("Could not start Minecraft with Java: Permission denied");
});

test("a game starts with the collector that the player chose", async () => {
  const { launcher } = await readyToPlay(VANILLA, { jvmArgs: "-XX:+UseSerialGC" });
  expect((await launchGame(launcher, VANILLA)).report.jvm).toContain("-XX:+UseSerialGC");
});

test("one game for each profile, and four in all", async () => {
  const { launcher } = await readyToPlay(VANILLA, { memoryMb: 1024 });
  const launch = (instanceId: string) => launcher.call<{ pid: number }>("launch_game", { ...VANILLA, instanceId });
  const twins = await Promise.allSettled([launch("a"), launch("a")]);
  expect(twins.filter(({ status }) => status === "rejected")).toMatchObject([
    { reason: { message: "That Minecraft profile is already running. Choose another profile." } },
  ]);

  const others = await Promise.all(["b", "c", "d"].map(async (id) => [(await launch(id)).pid, id]));
  await expect(launch("e")).rejects.toThrow("You already have four games open.");
  expect(await launcher.call("running_instances")).toEqual(expect.arrayContaining(others));
  expect(await launcher.failure("ensure_game_stopped")).toBe("Close Minecraft before repairing files.");
});

test("the player's commands run in the profile's folder, and the first can stop the launch", async () => {
  const { launcher } = await readyToPlay(VANILLA, { postExitCommand: "echo after >> steps" });
  const configure = (preLaunchCommand: string) => launcher.call("settings_set", { patch: { preLaunchCommand } });
  const steps = inGameDir(launcher, "instances/1.20.1/steps");

  await configure("exit 3");
  expect(await launcher.failure("launch_game", VANILLA)).toBe(
    "Pre-launch command failed: The configured command exited with exit code: 3.",
  );

  await configure("touch steps; exec sleep 600");
  const stuck = launcher.failure("launch_game", VANILLA);
  await waitFor("the command to start", () => existsSync(steps));
  launcher.send({ advance: 60_000 });
  expect(await stuck).toBe("Pre-launch command failed: The configured command timed out.");

  await configure("echo before >> steps");
  await (await launchGame(launcher, VANILLA)).order("quit");
  await expect.poll(() => readFileSync(steps, "utf8")).toBe("before\nafter\n");
});
