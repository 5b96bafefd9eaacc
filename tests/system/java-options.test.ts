import { spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { machineJava } from "../../sandbox/make/java";
import { putFile, startLauncher, type Launcher } from "../support";
import { installGame, launchGame } from "../support/game";
import { freePort } from "../support/ports";

const VANILLA = { version: "1.20.1", loader: "vanilla" };
const NOT_ALLOWED = "That Java argument is not allowed: ";

const OUT_OF_MEMORY = `public class Main {
  public static void main(String[] arguments) {
    java.util.List<long[]> kept = new java.util.ArrayList<>();
    for (;;) kept.add(new long[1 << 20]);
  }
}`;

const CRASH = `public class Main {
  public static void main(String[] arguments) throws Exception {
    java.lang.reflect.Field field = sun.misc.Unsafe.class.getDeclaredField("theUnsafe");
    field.setAccessible(true);
    ((sun.misc.Unsafe) field.get(null)).putAddress(0, 0);
  }
}`;

const EMPTY = "public class Main { public static void main(String[] arguments) {} }";

// A directory or registry on loopback that answers every lookup with a class at an address that it serves.
const REFERENCE_DIRECTORY = readFileSync(new URL("java/ReferenceDirectory.java", import.meta.url), "utf8");
const RAN_REMOTE_CODE = "ran code from the address";
// The registry's reference type is the JDK's own, outside what a program sees unless told.
const REGISTRY_MODULE = [
  "--add-modules=jdk.naming.rmi",
  "--add-exports=jdk.naming.rmi/com.sun.jndi.rmi.registry=ALL-UNNAMED",
];
// A server on loopback whose certificate, which the program trusts, names another host.
const OTHER_HOSTS_CERTIFICATE = readFileSync(new URL("java/OtherHostsCertificate.java", import.meta.url), "utf8");
const REMOTE_CLASS = `public class Payload { static { System.out.println("${RAN_REMOTE_CODE}"); } }`;

const LOAD_LIBRARY = `public class Main {
  public static void main(String[] arguments) { System.loadLibrary("act"); }
}`;

interface Form {
  option: string;
  program: string;
  refusal: string;
  /** Options that the player would write before it, for it to act. */
  before?: string[];
  /** Whether the JVM acted on the option, from what it printed. */
  acted?: (output: string) => boolean;
  /** The program's own arguments, as the game's are given after its class. */
  programArguments?: string[];
}

/** Each form of an option with which the JVM runs a command or opens a way in, and what the launcher says of it. */
function forms(folder: string, command: string): Form[] {
  const handler = `-XX:OnOutOfMemoryError=${command}`;
  const refused = (option: string, program = OUT_OF_MEMORY) => ({ option, program, refusal: NOT_ALLOWED + option });
  const argumentFile = putFile(join(folder, "arguments"), handler);
  const debuggerPort = "-Xrunjdwp:transport=dt_socket,server=y,suspend=n,address=127.0.0.1:0";
  return [
    refused(handler),
    refused(`-XX:OnError=${command}`, CRASH),
    refused(`-XX:VMOptionsFile=${putFile(join(folder, "options"), handler)}`),
    refused(`-XX:Flags=${putFile(join(folder, "flags"), `OnOutOfMemoryError=${command}`)}`),
    // The old form of -agentlib; this agent lets anyone who reaches the port run code in the game.
    { ...refused(debuggerPort, EMPTY), acted: (output) => output.startsWith("Listening for transport dt_socket") },
    // The java launcher reads a file named after an @ as more options.
    {
      option: `@${argumentFile}`,
      program: OUT_OF_MEMORY,
      refusal: `That does not look like a Java argument: @${argumentFile}`,
    },
  ];
}

/** Each form of an option with which the JVM writes or reads a file where it says, loads a library from there, or
 * turns a check off; each is refused by its form, not by its name. */
function placeForms(folder: string): Form[] {
  const refused = (option: string, program: string, acted: Form["acted"], before?: string[]) => ({
    option,
    program,
    before,
    acted,
    refusal: NOT_ALLOWED + option,
  });
  const made = (name: string) => () => existsSync(join(folder, name));
  const flagOff = (name: string) => (output: string) => new RegExp(`\\b${name}\\s+= false`).test(output);
  const flags = ["-XX:+UnlockDiagnosticVMOptions", "-XX:+PrintFlagsFinal"];
  const archive = join(folder, "archive.jsa");
  const libraries = join(folder, "libraries");
  mkdirSync(libraries);
  const library = join(libraries, "libact.so");
  const constructor = `__attribute__((constructor)) static void act(void) { fclose(fopen("${join(folder, "ran")}", "w")); }`;
  spawnSync("cc", ["-shared", "-fPIC", "-include", "stdio.h", "-x", "c", "-", "-o", library], { input: constructor });
  return [
    refused(`-XX:ErrorFile=${join(folder, "aliases")}`, CRASH, made("aliases")),
    refused(`-Xlog:all=info:file=${join(folder, "rc")}:none`, EMPTY, made("rc")),
    refused(`-XX:HeapDumpPath=${join(folder, "dump")}`, OUT_OF_MEMORY, made("dump"), [
      "-XX:+HeapDumpOnOutOfMemoryError",
    ]),
    refused(`-XX:StartFlightRecording=filename=${join(folder, "recording.jfr")}`, EMPTY, made("recording.jfr")),
    refused(`-XX:ArchiveClassesAtExit=${archive}`, EMPTY, made("archive.jsa")),
    refused(`-XX:SharedArchiveFile=${archive}`, EMPTY, (output) => output.includes("shared objects file (top)"), [
      "-Xlog:class+load",
    ]),
    refused(`-Dsun.boot.library.path=${libraries}`, LOAD_LIBRARY, made("ran")),
    refused("-XX:-BytecodeVerificationRemote", EMPTY, flagOff("BytecodeVerificationRemote"), flags),
    refused("-XX:-UseSharedSpaces", EMPTY, flagOff("UseSharedSpaces"), flags),
  ];
}

const PRINT_FROM_LOGGING = `public class Main {
  public static void main(String[] arguments) {
    var context = (org.apache.logging.log4j.core.LoggerContext) org.apache.logging.log4j.LogManager.getContext(false);
    System.out.println(context.getConfiguration().getName());
  }
}`;

const LAMBDA = "public class Main { public static void main(String[] arguments) { ((Runnable) () -> {}).run(); } }";

const PRINT_SECURITY = `public class Main {
  public static void main(String[] arguments) {
    System.out.println(java.security.Security.getProperty("marker.key"));
    var login = javax.security.auth.login.Configuration.getConfiguration();
    System.out.println(login.getAppConfigurationEntry("Game") != null ? "login configured" : "no login");
  }
}`;

// Asks for an address through whatever proxy the JVM is told of, and answers what reached the port given. The address
// is a documentation one, so that no name has to be looked up first.
const THROUGH_PROXY = `public class Main {
  public static void main(String[] arguments) throws Exception {
    var proxy = new java.net.ServerSocket(Integer.parseInt(arguments[0]), 1, java.net.InetAddress.getLoopbackAddress());
    var request = new Thread(() -> {
      try { new java.net.URL(arguments[1]).openStream(); } catch (Exception ignored) {}
    });
    request.setDaemon(true);
    request.start();
    proxy.setSoTimeout(10_000);
    try (var client = proxy.accept()) { System.out.println("proxied " + client.getInputStream().read()); }
  }
}`;

const FULL_COLLECTION = "public class Main { public static void main(String[] arguments) { System.gc(); } }";

const TOKEN = "token-that-must-stay-in-memory";
const KEYS = "keys.p12";

/** Removes the files in `folder` that hold the token, and answers whether there were any. */
function tokenWritten(folder: string) {
  const holding = readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.isFile() && readFileSync(join(folder, entry.name)).includes(TOKEN))
    .map((entry) => join(folder, entry.name));
  holding.forEach((file) => rmSync(file));
  return holding.length > 0;
}

/** Each property that the JVM or the game's logging reads to load code from elsewhere, trust other keys, send traffic
 * elsewhere or write the JDK's internals out, and each switch that writes the command line into the game folder. */
function meaningForms(folder: string, proxyPort: number, registryPort: number): Form[] {
  const refused = (option: string, program: string, acted: Form["acted"], more: Partial<Form> = {}) => ({
    option,
    program,
    acted,
    refusal: NOT_ALLOWED + option,
    ...more,
  });
  const printed = (text: string) => (output: string) => output.includes(text);
  const logging = ["-cp", "/usr/share/java/log4j-api.jar:/usr/share/java/log4j-core.jar"];
  putFile(
    join(folder, "log4j.xml"),
    '<Configuration name="from-the-option"><Loggers><Root/></Loggers></Configuration>',
  );
  putFile(join(folder, "extra.security"), "marker.key=from-the-option\n");
  putFile(join(folder, "login.conf"), "Game { com.sun.security.auth.module.UnixLoginModule required; };\n");
  mkdirSync(join(folder, "dump"));
  const proxied = (option: string, address: string, portOption: string) =>
    refused(option, THROUGH_PROXY, printed("proxied"), {
      before: [`${portOption}=${proxyPort}`],
      programArguments: [String(proxyPort), address],
    });
  const writesToken = (option: string, program = EMPTY, before: string[] = []) =>
    refused(option, program, () => tokenWritten(folder), { before, programArguments: ["--accessToken", TOKEN] });
  const diagnostic = ["-XX:+UnlockDiagnosticVMOptions"];
  const ldapTrust = "-Dcom.sun.jndi.ldap.object.trustURLCodebase=true";
  return [
    refused(ldapTrust, REFERENCE_DIRECTORY, printed(RAN_REMOTE_CODE), {
      before: REGISTRY_MODULE,
      programArguments: ["ldap"],
    }),
    // This JVM loads a class from an address found through RMI only when the LDAP switch is on as well.
    refused("-Dcom.sun.jndi.rmi.object.trustURLCodebase=true", REFERENCE_DIRECTORY, printed(RAN_REMOTE_CODE), {
      before: [...REGISTRY_MODULE, ldapTrust],
      programArguments: ["rmi", String(registryPort)],
    }),
    refused("-Djdk.internal.httpclient.disableHostnameVerification", OTHER_HOSTS_CERTIFICATE, printed("answered"), {
      programArguments: [KEYS],
    }),
    refused("-Dlog4j2.configurationFile.=log4j.xml", PRINT_FROM_LOGGING, printed("from-the-option"), {
      before: logging,
    }),
    refused("-DLOG4J2_CONFIGURATION_FILE=log4j.xml", PRINT_FROM_LOGGING, printed("from-the-option"), {
      before: logging,
    }),
    refused("-Djava.security.properties=extra.security", PRINT_SECURITY, printed("from-the-option")),
    refused("-Djava.security.auth.login.config=login.conf", PRINT_SECURITY, printed("login configured")),
    refused("-Djdk.internal.lambda.dumpProxyClasses=dump", LAMBDA, () => readdirSync(join(folder, "dump")).length > 0),
    proxied("-Dhttp.proxyHost=127.0.0.1", "http://192.0.2.1/", "-Dhttp.proxyPort"),
    proxied("-Dhttps.proxyHost=127.0.0.1", "https://192.0.2.1/", "-Dhttps.proxyPort"),
    proxied("-DsocksProxyHost=127.0.0.1", "http://192.0.2.1/", "-DsocksProxyPort"),
    writesToken("-XX:+LogVMOutput", EMPTY, diagnostic),
    writesToken("-XX:+LogCompilation", EMPTY, diagnostic),
    writesToken("-XX:+PerfDataSaveToFile"),
    writesToken("-XX:+HeapDumpBeforeFullGC", FULL_COLLECTION),
  ];
}

/** Runs a one-file program on this machine's JVM, as the launcher would start the game: the options before the class,
 * its own arguments after it. */
function runJava(folder: string, options: string[], program: string, programArguments: string[] = []) {
  const source = putFile(join(folder, "Main.java"), program);
  const crashReport = `-XX:ErrorFile=${join(folder, "crash.log")}`;
  const all = ["-Xmx64m", "-XX:-CreateCoredumpOnCrash", crashReport, ...options, source, ...programArguments];
  return spawnSync(machineJava().executable, all, { cwd: folder, encoding: "utf8", timeout: 60_000 });
}

/** Shows each form acting on the JVM, then that the launcher refuses it where the player would write it. */
async function expectEachRefusedOnceSeenActing(launcher: Launcher, folder: string, marker: string, all: Form[]) {
  for (const { option, program, refusal, before = [], acted = () => existsSync(marker), programArguments } of all) {
    const output = runJava(folder, [...before, option], program, programArguments).stdout;
    expect(acted(output), `the JVM acts on ${option}`).toBe(true);
    rmSync(marker, { force: true });

    await launcher.call("settings_set", { patch: { jvmArgs: `-Xss2M ${option}` } });
    expect(await launcher.failure("launch_game", VANILLA)).toBe(refusal);
  }
}

test("each option with which the JVM would run a command is refused", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await installGame(launcher, VANILLA);
  const folder = launcher.home.path("java-options");
  const marker = join(folder, "ran");
  const command = putFile(join(folder, "act"), `#!/bin/sh\ntouch ${marker}\n`);
  chmodSync(command, 0o755);

  await expectEachRefusedOnceSeenActing(launcher, folder, marker, forms(folder, command));

  // The JVM matches option names in their letter case, and does not start at all with another.
  const otherCase = `-XX:onOutOfMemoryError=${command}`;
  expect(runJava(folder, [otherCase], OUT_OF_MEMORY).stderr).toContain("Unrecognized VM option");
  expect(existsSync(marker)).toBe(false);
});

test("each option with which the JVM would write or load where it says, or drop a check, is refused", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await installGame(launcher, VANILLA);
  const folder = launcher.home.path("java-options");
  mkdirSync(folder, { recursive: true });

  await expectEachRefusedOnceSeenActing(launcher, folder, join(folder, "ran"), placeForms(folder));
});

test("each property or switch whose reader acts beyond tuning is refused, in the spellings that reader takes", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await installGame(launcher, VANILLA);
  const folder = launcher.home.path("java-options");
  mkdirSync(join(folder, "served"), { recursive: true });
  const remote = putFile(join(folder, "Payload.java"), REMOTE_CLASS);
  spawnSync("javac", ["-d", join(folder, "served"), remote]);
  rmSync(remote);
  const keys = ["-keystore", KEYS, "-storepass", "changeit", "-keyalg", "EC", "-validity", "2"];
  spawnSync("keytool", ["-genkeypair", "-dname", "CN=other.invalid", "-ext", "SAN=dns:other.invalid", ...keys], {
    cwd: folder,
  });
  // Without the options, neither the directory's nor the registry's answer runs anything, and the other host's
  // certificate is refused.
  const directory = runJava(folder, REGISTRY_MODULE, REFERENCE_DIRECTORY, ["ldap"]);
  expect(directory.stdout + directory.stderr).not.toContain(RAN_REMOTE_CODE);
  const registryPort = await freePort();
  const trustingLdap = [...REGISTRY_MODULE, "-Dcom.sun.jndi.ldap.object.trustURLCodebase=true"];
  const registry = runJava(folder, trustingLdap, REFERENCE_DIRECTORY, ["rmi", String(registryPort)]);
  expect(registry.stdout).toContain("The object factory is untrusted");
  expect(runJava(folder, [], OTHER_HOSTS_CERTIFICATE, [KEYS]).stdout).toContain("No subject alternative names");

  const forms = meaningForms(folder, await freePort(), registryPort);
  await expectEachRefusedOnceSeenActing(launcher, folder, join(folder, "ran"), forms);
});

// As the guide publishes them, with the heap that it tells each player to choose.
const AIKARS_FLAGS =
  "-Xms1G -Xmx1G -XX:+UseG1GC -XX:+ParallelRefProcEnabled -XX:MaxGCPauseMillis=200 -XX:+UnlockExperimentalVMOptions " +
  "-XX:+DisableExplicitGC -XX:+AlwaysPreTouch -XX:G1NewSizePercent=30 -XX:G1MaxNewSizePercent=40 " +
  "-XX:G1HeapRegionSize=8M -XX:G1ReservePercent=20 -XX:G1HeapWastePercent=5 -XX:G1MixedGCCountTarget=4 " +
  "-XX:InitiatingHeapOccupancyPercent=15 -XX:G1MixedGCLiveThresholdPercent=90 -XX:G1RSetUpdatingPauseTimePercent=5 " +
  "-XX:SurvivorRatio=32 -XX:+PerfDisableSharedMem -XX:MaxTenuringThreshold=1 " +
  "-Dusing.aikars.flags=https://mcflags.emc.gs -Daikars.new.flags=true";

test("the flags of the best-known guide and a time zone by region and city start the game", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await installGame(launcher, VANILLA);
  const options = `${AIKARS_FLAGS} -Duser.timezone=America/Argentina/Buenos_Aires`;
  await launcher.call("settings_set", { patch: { jvmArgs: options } });

  const game = await launchGame(launcher, VANILLA);
  expect(game.report.jvm).toEqual(expect.arrayContaining(options.split(" ")));
  await game.order("quit");
  expect((await game.exited()).code).toBe(0);
});
