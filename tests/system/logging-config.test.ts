import { existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { sha1 } from "../../sandbox/make/digest";
import { mojang } from "../../sandbox/public/mojang";
import { versionMetadata } from "../../sandbox/public/mojang/metadata";
import type { MojangStore } from "../../sandbox/public/mojang/store";
import { putFile, startLauncher, type Launcher } from "../support";
import { installGame, launchGame, type LaunchRequest } from "../support/game";
import { installVanilla, isInstalled } from "../support/install";

const CONFIG_ID = "client-1.12.xml";
const CONFIG = `<?xml version="1.0" encoding="UTF-8"?>
<Configuration status="WARN">
  <Appenders><Console name="SysOut" target="SYSTEM_OUT"><PatternLayout pattern="%msg{nolookups}%n"/></Console></Appenders>
  <Loggers><Root level="info"><AppenderRef ref="SysOut"/></Root></Loggers>
</Configuration>
`;
// As long as the real one, so that only its digest tells them apart.
const FORGED = CONFIG.replace("nolookups", "lookups!!");
const REFUSED = "Minecraft's logging configuration is missing or damaged; reinstall this version.";

const configPath = (launcher: Launcher) => join(launcher.home.gameDir, "assets/log_configs", CONFIG_ID);

type Logging = ReturnType<MojangStore["logging"]>;

/** Publishes the version again with the logging entry of the documents of its time; `entry` changes that entry. */
function publishWithLogging(launcher: Launcher, version: string, entry = (logging: Logging): object => logging) {
  const store = launcher.sandbox.state(mojang);
  store.version(Object.assign(versionMetadata(store, version), { logging: entry(store.logging(CONFIG_ID, CONFIG)) }));
}

async function readyWithLogging(request: LaunchRequest) {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  publishWithLogging(launcher, request.version);
  await installGame(launcher, request);
  return launcher;
}

test.each([
  { version: "1.16.5", loader: "vanilla", main: "net.minecraft.client.main.Main" },
  { version: "1.8.9", loader: "vanilla", main: "net.minecraft.client.main.Main" },
  { version: "1.20.1", loader: "fabric", main: "net.fabricmc.loader.impl.launch.knot.KnotClient" },
  { version: "1.8.9", loader: "legacy-fabric", main: "net.fabricmc.loader.impl.launch.knot.KnotClient" },
  { version: "1.8.9", loader: "forge", main: "net.minecraft.launchwrapper.Launch" },
  { version: "1.20.1", loader: "orvel", main: "net.fabricmc.loader.impl.launch.knot.KnotClient" },
])("$loader on $version gets the version's checked logging configuration", async ({ main, ...request }) => {
  const launcher = await readyWithLogging(request);
  expect(sha1(readFileSync(configPath(launcher)))).toBe(sha1(CONFIG));

  const { report } = await launchGame(launcher, request);
  expect(report.main).toBe(main);
  expect(report.jvm.at(-1)).toBe(`-Dlog4j.configurationFile=${configPath(launcher)}`);
  expect(report.game.join(" ")).not.toContain("log4j");
});

test("a changed or missing configuration stops the launch until a repair restores it", async () => {
  const request = { version: "1.12.2", loader: "vanilla" };
  const launcher = await readyWithLogging(request);
  expect(await installVanilla(launcher, request.version)).toMatchObject({ downloaded: 0 });

  const damages = [() => putFile(configPath(launcher), FORGED), () => rmSync(configPath(launcher))];
  for (const damage of damages) {
    damage();
    expect(await isInstalled(launcher, request.version)).toBe(false);
    expect(await launcher.failure("launch_game", request)).toBe(REFUSED);
    expect(await installVanilla(launcher, request.version)).toMatchObject({ downloaded: 1 });
    expect(readFileSync(configPath(launcher), "utf8")).toBe(CONFIG);
    expect(await isInstalled(launcher, request.version)).toBe(true);
  }
  const { report } = await launchGame(launcher, request);
  expect(report.jvm).toContain(`-Dlog4j.configurationFile=${configPath(launcher)}`);
});

test("a configuration that fails its digest, or names an unsafe file, is neither installed nor handed over", async () => {
  const request = { version: "1.17.1", loader: "vanilla" };
  const launcher = await readyWithLogging(request);
  const forged = (logging: Logging) => {
    launcher.sandbox.state(mojang).files.set(logging.client.file.url, Buffer.from(FORGED));
    return logging;
  };
  rmSync(configPath(launcher));
  publishWithLogging(launcher, request.version, forged);
  expect(await launcher.failure("install_vanilla", request)).toBe(
    "Couldn't download client-1.12.xml: Downloaded file failed its SHA-1 integrity check.",
  );
  expect(existsSync(configPath(launcher))).toBe(false);
  expect(await launcher.failure("launch_game", request)).toBe(REFUSED);

  const escaping = ({ client }: Logging) => ({
    client: { ...client, file: { ...client.file, id: "../../escaped.xml" } },
  });
  publishWithLogging(launcher, request.version, escaping);
  expect(await launcher.failure("install_vanilla", request)).toBe(
    "The Minecraft manifest contains an unsafe file path.",
  );
  expect(existsSync(join(launcher.home.gameDir, "escaped.xml"))).toBe(false);
});
