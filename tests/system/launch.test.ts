import { existsSync, readFileSync, rmSync } from "node:fs";
import { basename, join } from "node:path";
import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { GUEST_NAME, putFile, startLauncher, waitFor, type Account, type Launcher } from "../support";
import { installGame, launchGame, type GameReport, type LaunchRequest } from "../support/game";

const VANILLA = { version: "1.20.1", loader: "vanilla" };
const MEMORY = ["-Xmx2048M", "-Xms1024M", "-XX:+UseG1GC"];
const MODDED = [...MEMORY, "-Dfabric.skipMcProvider=false"];
const WINDOW = ["--width", "1280", "--height", "720"];
const KNOT = "net.fabricmc.loader.impl.launch.knot.KnotClient";
const COMMON_JARS = ["gson-2.10.jar", "log4j-core-2.19.0.jar"];
const LWJGL_3 = ["lwjgl-3.3.1.jar", "lwjgl-3.3.1-natives-linux.jar"];
const FABRIC_JARS = ["asm-9.8.jar", "sponge-mixin-0.16.5+mixin.0.8.7.jar"];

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

/** What every game is told of its player and its files, as the sandbox's versions ask for it. */
function playerArguments(launcher: Launcher, account: Account, version: string, folder: string, name = version) {
  const modern = !version.startsWith("1.8.");
  const options = {
    username: GUEST_NAME,
    version: name,
    gameDir: folder,
    assetsDir: inGameDir(launcher, "assets"),
    assetIndex: version.split(".", 2).join("."),
    uuid: account.id.replaceAll("-", ""),
    accessToken: "0",
    userType: "legacy",
    ...(modern ? { versionType: "Orvel", clientId: "", xuid: "" } : { userProperties: "{}" }),
  };
  return Object.entries(options).flatMap(([name, value]) => [`--${name}`, value]);
}

async function brandOptions(launcher: Launcher) {
  const { version } = await launcher.call<{ version: string }>("app_info");
  return ["-Dminecraft.launcher.brand=orvel", `-Dminecraft.launcher.version=${version}`];
}

const fileNames = (report: GameReport) => ({ ...report, classpath: report.classpath.map((path) => basename(path)) });

test("a vanilla game gets exactly its command line, and nothing in its environment", async () => {
  const { launcher, account } = await readyToPlay(VANILLA);
  const { pid, folder, result, report } = await launchGame(launcher, { ...VANILLA, server: "play.example.org" });

  expect(result).toEqual({ pid, version: "1.20.1", loader: "vanilla", logDirectory: join(folder, "logs") });
  expect(fileNames(report)).toEqual({
    jvm: [...MEMORY, nativesOption(launcher, "1.20.1"), ...(await brandOptions(launcher))],
    classpath: [...COMMON_JARS, ...LWJGL_3, "1.20.1.jar"],
    main: "net.minecraft.client.main.Main",
    game: [
      ...playerArguments(launcher, account, "1.20.1", folder),
      ...WINDOW,
      "--quickPlayMultiplayer",
      "play.example.org:25565",
    ],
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
  {
    version: "1.20.1",
    loader: "fabric",
    main: KNOT,
    jvm: ["-DFabricMcEmu= net.minecraft.client.main.Main "],
    game: [],
    jars: [...LWJGL_3, ...FABRIC_JARS, "intermediary-1.20.1.jar", "fabric-loader-0.17.3.jar"],
  },
  {
    version: "1.8.9",
    loader: "legacy-fabric",
    main: KNOT,
    jvm: [],
    game: [],
    // The loader's own build of a library takes the place of the version's.
    jars: [...FABRIC_JARS, "intermediary-1.8.9.jar", "fabric-loader-0.17.3.jar", "lwjgl-2.9.4+legacyfabric.9.jar"],
  },
  {
    version: "1.20.1",
    loader: "forge",
    main: "cpw.mods.bootstraplauncher.BootstrapLauncher",
    jvm: ["-DlibraryDirectory=LIBRARIES"],
    game: ["--launchTarget", "forgeclient", "--fml.forgeVersion", "47.4.0", "--fml.mcVersion", "1.20.1"],
    jars: [...LWJGL_3, "forge-1.20.1-47.4.0.jar", "bootstraplauncher-1.1.2.jar"],
  },
  {
    version: "1.8.9",
    loader: "forge",
    main: "net.minecraft.launchwrapper.Launch",
    jvm: [],
    game: ["--tweakClass", "net.minecraftforge.fml.common.launcher.FMLTweaker"],
    jars: [
      "lwjgl-2.9.4.jar",
      "forge-1.8.9-11.15.1.2318-1.8.9.jar",
      "launchwrapper-1.12.jar",
      "scala-library-2.11.1.jar",
    ],
  },
])("$loader starts $version with exactly its command line, and learns no token", async (expected) => {
  const { version, loader } = expected;
  const { launcher, account } = await readyToPlay({ version, loader });
  const { report, folder } = await launchGame(launcher, { version, loader, instanceId: "modded" });
  const brand = version === "1.20.1" ? await brandOptions(launcher) : [];
  const own = expected.jvm.map((option) => option.replace("LIBRARIES", inGameDir(launcher, "libraries")));
  expect(fileNames(report)).toEqual({
    jvm: [...MODDED, nativesOption(launcher, version), ...brand, ...own],
    classpath: [...COMMON_JARS, ...expected.jars, `${version}.jar`],
    main: expected.main,
    game: [...playerArguments(launcher, account, version, folder), ...expected.game, ...WINDOW],
    env: apiVariables(launcher),
  });
  expect(existsSync(join(folder, "options.txt"))).toBe(loader === "legacy-fabric");
});

test("each launch reads the window and memory that the Settings page saved last", async () => {
  const { launcher } = await readyToPlay(VANILLA);
  const choices = [
    { patch: { memoryMb: 3072, jvmArgs: "-XX:+AlwaysPreTouch", width: 1600, height: 900 } },
    { patch: { jvmArgs: "", fullscreen: true } },
    { patch: { fullscreen: false, borderless: true, width: 100, height: 10_000 } },
    { patch: { borderless: false } },
  ];
  const reports = [];
  for (const [index, { patch }] of choices.entries()) {
    await launcher.call("settings_set", { patch });
    const { report } = await launchGame(launcher, { ...VANILLA, instanceId: `choice-${index}` });
    const window = report.game.slice(report.game.indexOf("--width"));
    reports.push({ jvm: report.jvm.filter((option) => !/^-D(java|minecraft)\./.test(option)), window });
  }
  const memory = ["-Xmx3072M", "-Xms1536M", "-XX:+UseG1GC"];
  const undecorated = [
    "-Dorg.lwjgl.opengl.Window.undecorated=true",
    "-Dorvel.borderless=true",
    "-Dulmar.borderless=true",
  ];
  expect(reports).toEqual([
    { jvm: [...memory, "-XX:+AlwaysPreTouch"], window: ["--width", "1600", "--height", "900"] },
    { jvm: memory, window: ["--width", "1600", "--height", "900", "--fullscreen"] },
    // A borderless game covers the display; a window stays within the sizes that the game can open.
    { jvm: [...memory, ...undecorated], window: ["--width", "2560", "--height", "1440"] },
    { jvm: memory, window: ["--width", "640", "--height", "4320"] },
  ]);
});

test("the Orvel client gets its token, the accounts, the personal bests and the display", async () => {
  const request = { version: "26.1.2", loader: "orvel" };
  const { launcher, account } = await readyToPlay(request, { borderless: true, batterySaver: false });
  putFile(join(launcher.home.appDataDir, "playtime.json"), { bests: { cps: 12, combo: 4, hits: 300 } });
  const { report, folder } = await launchGame(launcher, request);

  const { env } = report;
  const media = (name: string) => join(launcher.home.appDataDir, "game-media", name);
  expect(fileNames(report)).toEqual({
    jvm: [
      "-Dorvel.bests=cps:12,combo:4,hits:300",
      "-Dulmar.bests=cps:12,combo:4,hits:300",
      ...MODDED,
      "-Dorg.lwjgl.opengl.Window.undecorated=true",
      "-Dorvel.borderless=true",
      "-Dulmar.borderless=true",
      nativesOption(launcher, "26.1.2"),
      ...(await brandOptions(launcher)),
      "-DFabricMcEmu= net.minecraft.client.main.Main ",
    ],
    classpath: [
      ...COMMON_JARS,
      ...LWJGL_3,
      ...FABRIC_JARS,
      "intermediary-26.1.2.jar",
      "fabric-loader-0.17.3.jar",
      "26.1.2.jar",
    ],
    main: KNOT,
    game: [
      ...playerArguments(launcher, account, "26.1.2", folder, "Orvel 26.1.2"),
      ...["--width", "2560", "--height", "1440", "--graphicsBackend", "opengl"],
    ],
    env: {
      ...apiVariables(launcher),
      ORVEL_RADIO_FILE: media("radio.json"),
      ORVEL_SPOTIFY_NOW: media("spotify-now.json"),
      ORVEL_TOKEN: expect.stringMatching(/./),
      ORVEL_IPC_KEY: expect.stringMatching(/^[0-9a-f]{32}$/),
      ORVEL_SWITCH_DIR: expect.stringContaining(join(launcher.home.appDataDir, "account-switch-")),
      ORVEL_ACCOUNTS: expect.any(String),
      ...Object.fromEntries(
        ["RADIO_FILE", "SPOTIFY_NOW", "TOKEN", "IPC_KEY", "SWITCH_DIR", "ACCOUNTS"].map((name) => [
          `ULMAR_${name}`,
          env[`ORVEL_${name}`],
        ]),
      ),
    },
  });
  expect(JSON.parse(env.ORVEL_ACCOUNTS ?? "")).toEqual([account]);
  const headers = { authorization: `Bearer ${env.ORVEL_TOKEN}` };
  expect((await fetch(`${env.ORVEL_API}/api/v1/auth/me`, { headers })).status).toBe(200);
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

test("a mod diagnostic starts only the mods that it is testing", async () => {
  const request = { version: "1.20.1", loader: "fabric" };
  const { launcher } = await readyToPlay(request);
  const mod = (id: string) => inGameDir(launcher, "instances/1.20.1/mods", `${id}.jar`);
  ["birds", "maps", "zoom"].forEach((id) => putFile(mod(id), modJar({ id })));
  await launcher.call("bisect_start", { version: "1.20.1" });

  putFile(mod("extra"), modJar({ id: "extra" }));
  expect(await launcher.failure("launch_game", request)).toBe(
    "The active mods changed during the diagnostic. Stop testing to restore the original configuration.",
  );
  expect(await launcher.call("running_instances")).toEqual([]);
  rmSync(mod("extra"));
  await (await launchGame(launcher, request)).order("quit");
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
