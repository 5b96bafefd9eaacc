import { spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { machineJava } from "../../sandbox/make/java";
import { putFile, startLauncher, type Launcher } from "../support";
import { installGame } from "../support/game";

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

/** Runs a one-file program on this machine's JVM, as the launcher would start the game: the options before the class. */
function runJava(folder: string, options: string[], program: string) {
  const source = putFile(join(folder, "Main.java"), program);
  const crashReport = `-XX:ErrorFile=${join(folder, "crash.log")}`;
  const all = ["-Xmx64m", "-XX:-CreateCoredumpOnCrash", crashReport, ...options, source];
  return spawnSync(machineJava().executable, all, { cwd: folder, encoding: "utf8", timeout: 60_000 });
}

/** Shows each form acting on the JVM, then that the launcher refuses it where the player would write it. */
async function expectEachRefusedOnceSeenActing(launcher: Launcher, folder: string, marker: string, all: Form[]) {
  for (const { option, program, refusal, before = [], acted = () => existsSync(marker) } of all) {
    expect(acted(runJava(folder, [...before, option], program).stdout), `the JVM acts on ${option}`).toBe(true);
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
