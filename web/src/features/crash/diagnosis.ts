/** Recognises why a game crashed from its log, and what the launcher can do about it. */
import type { GpuSummary, ModEntry } from "@/bridge";
import { missingDependencies } from "./dependencies";

export type CrashFix =
  | { kind: "deps"; deps: string[] }
  | { kind: "mod"; mod: string }
  | { kind: "memory" }
  | { kind: "java" }
  | { kind: "repair" };

export type CrashAction = { label: string } & (
  { route: "mods" | "settings" } | { driver: string } | { gameFolder: true }
);

export interface CrashReason {
  title: string;
  text: string;
  action?: CrashAction;
  fix?: CrashFix;
}

/** What a crash is looked at with, besides its log. */
export interface CrashContext {
  memoryMb: number | undefined;
  /** The enabled mods of the version that crashed. */
  mods: Pick<ModEntry, "id" | "name">[];
  gpu: GpuSummary | undefined;
}

const OPEN_MODS: CrashAction = { label: "Open Mods", route: "mods" };
const OPEN_SETTINGS: CrashAction = { label: "Open settings", route: "settings" };
// The system's own drivers: on Linux the driver page for any other vendor explains them.
const OPEN_DRIVER_HELP: CrashAction = { label: "Open driver help", driver: "windows" };
const VENDOR_NAMES: Record<string, string> = { nvidia: "NVIDIA", amd: "AMD", intel: "Intel" };

const MB_PER_GB = 1024;
const NAMED_MOD_WINDOW = 20_000;
const SHORTEST_BLAMED_ID = 3;
// The list of mods that the loader prints at start names every mod; it blames none of them. Nor does the line in
// which Forge names every mod when a player joins a world.
const LOADED_MODS_LIST = /Loading \d+ mods:(?:\r?\n[ \t]*[-|\\][^\n]*)*/g;
const MODS_AT_CONNECTION = /^[^\n]*Attempting connection with missing mods \[[^\n]*/gm;
// A crash report's system details describe the machine and list every mod, whatever went wrong. The report of a
// server's thread even asks that thread, which has no window, about graphics, and writes down the answer it got:
// "GL info: ~~ERROR~~ RuntimeException: No OpenGL context found in the current thread." So no sign counts there. The
// details last to the end of the report, where the game's own lines start again, with "[", "#@!@#" or "---- ".
const SYSTEM_DETAILS = /^[^\n]*-- System Details --[^\n]*(?:\n(?!\[|#@!@#|---- )[^\n]*)*/gm;
// Nor does the integrated server's thread tell of the game's window when it finds no OpenGL context: a mod asked for
// graphics on it, and it never has one. So the graphics signs are read without the stack traces of that thread, which
// run through the server's own class. That holds for the copy of its trace that opens the crash report the game prints
// when the server stopped, whose head names the thread that printed the report, not the one that stopped.
const STACK_TRACE = /^[^\n]*(?:\n(?:[ \t]+(?:at |\.\.\. \d)|Caused by: |[ \t]*Suppressed: )[^\n]*)+/gm;
const SERVER_FRAME = /^[ \t]+at net\.minecraft\.server\.MinecraftServer\./m;

const INTERRUPTED_SETUP =
  /error remapping game jars|remappedJars[^\n]*\.tmp|GameRemap[^\n]*failed on the previous launch/;
const OUT_OF_MEMORY = /OutOfMemoryError|GC overhead limit exceeded/;
const NO_JVM_MEMORY =
  /Could not reserve enough space|Invalid maximum heap size|Could not create the Java Virtual Machine/;
const NO_OPENGL =
  /pixel format not accelerated|no opengl context found|glfw error 6554[23]|glxbadfbconfig|opengl[^\n]*not supported|wgl: the driver does not appear to support opengl/i;
const NO_FABRIC_HERE = /Unfixable conflicts|GameRemap[^\n]*Exception|deobfuscate0/;
const WRONG_JAVA = /UnsupportedClassVersionError|has been compiled by a more recent version/;
const MIXIN_CLASH = /Mixin apply failed|MixinApplyError|InvalidInjectionException/;
const CORRUPT_FILE = /java\.util\.zip\.ZipException|Corrupt|invalid LOC header|EOFException/;
const ANY_ERROR = /Exception|Error|Caused by/;

const withoutServerTraces = (log: string) =>
  log.replace(STACK_TRACE, (trace) => (SERVER_FRAME.test(trace) ? "" : trace));

const escapeForPattern = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

function vendorAdvice({ vendor, driver, hybrid }: GpuSummary): CrashReason {
  const name = VENDOR_NAMES[vendor] ?? vendor;
  const update = driver
    ? `Update your ${name} graphics driver (you have ${driver}) and restart the PC.`
    : `Update your ${name} graphics driver and restart the PC.`;
  return {
    title: "Your graphics driver couldn't start OpenGL",
    text: hybrid ? `${update} On laptops, also make sure Java runs on the dedicated GPU.` : update,
    action: { label: `Get the ${name} driver`, driver: vendor },
  };
}

export function graphicsAdvice(gpu: GpuSummary | undefined): CrashReason {
  if (gpu?.remote) {
    return {
      title: "Minecraft can't start over Remote Desktop",
      text: "Remote Desktop doesn't give programs access to the graphics card. Play on the PC itself, or use a remote tool that streams the real screen (Parsec, Steam Link, AnyDesk).",
    };
  }
  if (gpu?.basicOnly) {
    return {
      title: "Your PC has no graphics driver installed",
      text: "Your system is using a basic display driver, which can't run Minecraft. Install the driver for your graphics card (your system's software updater usually finds it), restart the PC and play again.",
      action: OPEN_DRIVER_HELP,
    };
  }
  if (gpu && gpu.vendor in VENDOR_NAMES) return vendorAdvice(gpu);
  return {
    title: "Your graphics driver couldn't start OpenGL",
    text: "Update your graphics driver from NVIDIA, AMD or Intel and restart the PC. On laptops, make sure Java runs on the dedicated GPU.",
    action: OPEN_DRIVER_HELP,
  };
}

function missingDependencyReason(log: string): CrashReason | null {
  const missing = missingDependencies(log);
  if (!missing) return null;
  const one = missing.deps.length === 1;
  return {
    title: `${missing.by ?? "A mod you added"} needs ${missing.deps.join(", ")}`,
    text: one
      ? "That mod isn't installed, so the game can't start. Orvel can download it for you from Modrinth."
      : "Those mods aren't installed, so the game can't start. Orvel can download them for you from Modrinth.",
    action: OPEN_MODS,
    fix: { kind: "deps", deps: missing.deps },
  };
}

function blamedModReason(log: string, mods: CrashContext["mods"]): CrashReason | null {
  const end = log.slice(-NAMED_MOD_WINDOW).replace(LOADED_MODS_LIST, "").replace(MODS_AT_CONNECTION, "");
  if (!ANY_ERROR.test(end)) return null;
  const standsThere = (id: string) => new RegExp(`(?<![\\w-])${escapeForPattern(id)}(?![\\w-])`, "i").test(end);
  const blamed = mods.find(({ id }) => id.length >= SHORTEST_BLAMED_ID && standsThere(id));
  if (!blamed) return null;
  return {
    title: `${blamed.name} looks like the cause`,
    text: "It's one of the mods you added and it shows up in the error. Turn it off in Mods and play again.",
    action: OPEN_MODS,
    fix: { kind: "mod", mod: blamed.id },
  };
}

function memoryText(memoryMb: number | undefined): string {
  const memory = memoryMb ? `${(memoryMb / MB_PER_GB).toFixed(1)} GB` : "too little memory";
  return `It had ${memory}. Set 3–4 GB in Settings → Game performance, or lower the render distance.`;
}

function mixinReason(hasMods: boolean): CrashReason {
  const title = "Another mod is clashing with Orvel";
  if (!hasMods) return { title, text: "Send this to support and we'll take a look." };
  return {
    title,
    text: "Turn off the mods you added (Mods page) one by one to find which one. If none of them fixes it, send this to support.",
    action: OPEN_MODS,
  };
}

/** The first cause that the log shows, in the order of how sure the signs are. */
export function crashReason(output: string, { memoryMb, mods, gpu }: CrashContext): CrashReason | null {
  const log = output.replace(SYSTEM_DETAILS, "");
  if (INTERRUPTED_SETUP.test(log)) {
    return {
      title: "The first-launch setup got interrupted",
      text: "Minecraft's files were being prepared when something stopped it, usually a second game opened at the same time or the antivirus locking the file. Close every game, press Play once and wait for the menu. If it happens again, add the .orvel folder to your antivirus exclusions.",
    };
  }
  const named = missingDependencyReason(log) ?? blamedModReason(log, mods);
  if (named) return named;
  if (OUT_OF_MEMORY.test(log)) {
    const title = "The game ran out of memory";
    return { title, text: memoryText(memoryMb), action: OPEN_SETTINGS, fix: { kind: "memory" } };
  }
  if (NO_JVM_MEMORY.test(log)) {
    return {
      title: "Java couldn't get the memory it asked for",
      text: "Lower the memory in Settings → Game performance, or use a 64-bit Java. The bundled Java is always 64-bit.",
      action: OPEN_SETTINGS,
      fix: { kind: "java" },
    };
  }
  if (NO_OPENGL.test(withoutServerTraces(log))) return graphicsAdvice(gpu);
  if (NO_FABRIC_HERE.test(log)) {
    return {
      title: "Fabric doesn't work on this Minecraft version",
      text: "Mods can't load on this exact version. Remove the mods you added to play it as plain Minecraft, or pick a nearby version like 1.7.10 or 1.8.9.",
      ...(mods.length > 0 && { action: OPEN_MODS }),
    };
  }
  if (WRONG_JAVA.test(log)) {
    return {
      title: "Wrong Java version",
      text: "These versions need Java 8. Clear the custom Java path in Settings so the launcher uses its own.",
      action: OPEN_SETTINGS,
      fix: { kind: "java" },
    };
  }
  if (MIXIN_CLASH.test(log)) return mixinReason(mods.length > 0);
  if (CORRUPT_FILE.test(log)) {
    return {
      title: "A game file looks corrupted",
      text: "Delete the libraries folder inside the game folder and hit Play again: the launcher downloads it fresh.",
      action: { label: "Open game folder", gameFolder: true },
      fix: { kind: "repair" },
    };
  }
  return null;
}
