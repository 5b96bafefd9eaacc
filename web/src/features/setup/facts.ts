/** What the wizard reads each time it opens. A read that fails leaves its default. */
import { orvel, type OfficialModpack, type Settings, type VersionEntry } from "@/bridge";
import { ignore } from "@/lib";
import type { Preferences } from "./finish";

const DEFAULT_RAM_GB = 8;

export interface SetupFacts {
  preferences: Preferences;
  /** The `gameDir` setting; empty for the default folder. */
  gameDir: string;
  /** The folder that the game uses now. */
  currentFolder: string;
  ramGb: number;
  entries: VersionEntry[];
  packs: OfficialModpack[];
}

export async function readSetupFacts(): Promise<SetupFacts> {
  const [settings, info, hardware, entries = [], packs = []] = await Promise.all([
    orvel.settings.get().catch(ignore),
    orvel.app.info().catch(ignore),
    orvel.app.hardware().catch(ignore),
    orvel.versions.list().catch(ignore),
    orvel.mods.packs().catch(ignore),
  ]);
  return {
    preferences: {
      graphicsProfile: settings?.graphicsProfile || "fps",
      memoryMb: settings?.memoryMb || 4096,
      afterLaunch: settings?.afterLaunch || "minimize",
      discordPresence: settings?.discordPresence !== false,
      seasonal: settings?.seasonal !== false,
    },
    gameDir: settings?.gameDir ?? "",
    currentFolder: info?.gameDir ?? "",
    ramGb: hardware?.ramGb || DEFAULT_RAM_GB,
    entries,
    packs,
  };
}

/** Whether a setup was finished or skipped, here or in an earlier build. */
export const isSetupDone = (settings: Settings) => settings.setupDone === true || settings.tauriSetupDone === true;

/** Whether the wizard opens by itself: only until a setup was finished or skipped. */
export async function setupPending(): Promise<boolean> {
  return !isSetupDone(await orvel.settings.get());
}
