/** What the wizard writes when the player is done, or skips it. */
import { orvel, type OfficialModpack, type Settings } from "@/bridge";
import { setSeasonalDecorations } from "@/shared/art";
import { storedName } from "@/features/modpacks";
import { ignore } from "@/lib";
import { appStore, toast } from "@/state";
import { modsOf } from "./rules";

export type Preferences = Pick<
  Settings,
  "graphicsProfile" | "memoryMb" | "afterLaunch" | "discordPresence" | "seasonal"
>;

/** Marks the setup as done, so that it never opens by itself again. */
export const markSetupDone = () => orvel.settings.set({ tauriSetupDone: true });

interface Finish {
  version: string;
  title: string;
  preferences: Preferences;
  packs: OfficialModpack[];
  /** Told what the wizard is doing. */
  onStep(text: string): void;
}

/** The files that each installed project brought; a project without a build for this version is left out. */
async function installMods(version: string, projects: string[], onStep: Finish["onStep"]) {
  const installed = new Map<string, string[]>();
  for (const [index, project] of projects.entries()) {
    onStep(`Installing mods · ${index + 1} of ${projects.length}`);
    const result = await orvel.mods.install(version, project).catch(ignore);
    if (result) installed.set(project, result.files);
  }
  return installed;
}

/** Keeps each chosen pack as a modpack, so that the Mods page names the one that is on. */
async function savePacks(version: string, packs: OfficialModpack[], installed: Map<string, string[]>) {
  for (const pack of packs) {
    const files = pack.mods.flatMap((project) => installed.get(project) ?? []);
    // A pack that cannot be kept still leaves its mods installed.
    if (files.length > 0) await orvel.mods.setProfile(version, storedName(pack.name), files).catch(ignore);
  }
}

/** Rejects, and leaves the wizard open, only when the settings cannot be saved. */
export async function finishSetup({ version, title, preferences, packs, onStep }: Finish) {
  onStep("Saving your settings");
  await orvel.settings.set({ ...preferences, lastVersion: version });
  setSeasonalDecorations(preferences.seasonal);
  appStore.setState({ version });

  const projects = modsOf(packs);
  const installed = await installMods(version, projects, onStep);
  await savePacks(version, packs, installed);
  await markSetupDone();
  const body = projects.length
    ? `${installed.size} of ${projects.length} mods installed for ${title}. Press Launch when you're ready.`
    : "Press Launch when you're ready.";
  toast("You're all set", body);
}
