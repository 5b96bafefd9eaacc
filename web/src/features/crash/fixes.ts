/** The one-click fixes. Each acts on the version that crashed and answers what the player is told. */
import { orvel } from "@/bridge";
import { ignore, MB_PER_GB, recommendedMemoryMb } from "@/lib";
import type { CrashFix } from "./diagnosis";

const UNKNOWN_RAM_GB = 8;

async function turnOffMod(version: string, id: string): Promise<string> {
  const mod = (await orvel.mods.list(version)).find((listed) => listed.id === id);
  if (!mod) return "Couldn't find that mod anymore.";
  await orvel.mods.toggle(version, mod.file, false);
  return `${mod.name} is off now. Press Play to try again.`;
}

async function setMemory(): Promise<string> {
  const { ramGb } = (await orvel.app.hardware().catch(ignore)) ?? {};
  const memoryMb = recommendedMemoryMb(ramGb || UNKNOWN_RAM_GB);
  await orvel.settings.set({ memoryMb });
  return `Memory set to ${memoryMb / MB_PER_GB} GB. Press Play to try again.`;
}

async function installDependencies(version: string, deps: string[]): Promise<string> {
  const { installed, missing } = await orvel.mods.installMissing(version, deps);
  const [installedList, missingList] = [installed.join(", "), missing.join(", ")];
  if (installed.length > 0) {
    return missing.length > 0
      ? `Installed ${installedList}. Couldn't find ${missingList} on Modrinth. Press Play to try again.`
      : `Installed ${installedList}. Press Play to try again.`;
  }
  return missing.length === 1
    ? `Couldn't find ${missingList} on Modrinth. Install it by hand or turn off the mod that needs it.`
    : `Couldn't find ${missingList} on Modrinth. Install them by hand or turn off the mod that needs them.`;
}

async function repair(version: string): Promise<string> {
  const { repaired } = await orvel.game.repair(version);
  return repaired === 1
    ? "Repaired 1 file. Press Play to try again."
    : `Repaired ${repaired} files. Press Play to try again.`;
}

export function applyFix(fix: CrashFix, version: string): Promise<string> {
  switch (fix.kind) {
    case "mod":
      return turnOffMod(version, fix.mod);
    case "memory":
      return setMemory();
    case "java":
      return orvel.settings
        .set({ javaPath: "" })
        .then(() => "The launcher uses its own Java now. Press Play to try again.");
    case "deps":
      return installDependencies(version, fix.deps);
    case "repair":
      return repair(version);
  }
}
