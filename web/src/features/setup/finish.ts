/** What the wizard writes when the player is done, or skips it. */
import { orvel, type OfficialModpack, type Settings } from "@/bridge";
import { setSeasonalDecorations } from "@/features/art";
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

async function installMods(version: string, projects: string[], onStep: Finish["onStep"]): Promise<number> {
  let installed = 0;
  for (const [index, project] of projects.entries()) {
    onStep(`Installing mods · ${index + 1} of ${projects.length}`);
    // A mod without a build for this version is left out; the others still come.
    if (
      await orvel.mods.install(version, project).then(
        () => true,
        () => false,
      )
    )
      installed++;
  }
  return installed;
}

/** Rejects, and leaves the wizard open, only when the settings cannot be saved. */
export async function finishSetup({ version, title, preferences, packs, onStep }: Finish) {
  onStep("Saving your settings");
  await orvel.settings.set({ ...preferences, lastVersion: version });
  setSeasonalDecorations(preferences.seasonal);
  appStore.setState({ version });

  const projects = modsOf(packs);
  const installed = await installMods(version, projects, onStep);
  await markSetupDone();
  const body = projects.length
    ? `${installed} of ${projects.length} mods installed for ${title}. Press Launch when you're ready.`
    : "Press Launch when you're ready.";
  toast("You're all set", body);
}
