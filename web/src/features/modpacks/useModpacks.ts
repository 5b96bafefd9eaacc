import { useState } from "react";
import { orvel, type ModEntry, type OfficialModpack } from "@/bridge";
import { ignore } from "@/lib";
import { toast, useAction, useLoad } from "@/state";
import { activeModpack, projectName, storedName } from "./rules";

/** The progress id of a share file; an official modpack goes by its own id. */
export const IMPORT_ID = "import";

const MISSING_NAMES_SHOWN = 3;

interface InstalledMods {
  mods: ModEntry[] | undefined;
  setMods(mods: ModEntry[]): void;
}

interface Recipe {
  id: string;
  name: string;
  projects: string[];
  /** Files of the profile that belong to the modpack as they are. */
  localPresent?: string[];
}

function reportMissing(missing: string[]) {
  const names = missing.slice(0, MISSING_NAMES_SHOWN).join(", ");
  const body =
    missing.length === 1
      ? `${names} was added by hand. Ask for the jar and drop it in Mods.`
      : `${names} were added by hand. Ask for the jars and drop them in Mods.`;
  toast("Some mods aren't included", body, "error");
}

export type Modpacks = ReturnType<typeof useModpacks>;

/** One profile's modpacks. The page holds them, so that an install goes on while another tab is open. */
export function useModpacks(version: string, { mods, setMods }: InstalledMods) {
  const stored = useLoad(() => orvel.mods.profiles(version), { key: version });
  const [progress, setProgress] = useState<{ id: string; done: number; total: number }>();
  const { run } = useAction();

  async function installProjects({ id, projects, localPresent = [] }: Recipe) {
    const files = [...localPresent];
    const skipped: string[] = [];
    setProgress({ id, done: 0, total: projects.length });
    for (const [index, project] of projects.entries()) {
      const result = await orvel.mods.install(version, project).catch(ignore);
      if (result) files.push(...result.files);
      else skipped.push(projectName(project));
      setProgress({ id, done: index + 1, total: projects.length });
    }
    return { files, skipped: skipped.join(", ") };
  }

  async function install(recipe: Recipe) {
    await run("Couldn't install it", async () => {
      const { files, skipped } = await installProjects(recipe);
      if (files.length === 0) throw new Error(`None of its mods have a build for ${version}.`);
      const name = storedName(recipe.name);
      stored.setData(await orvel.mods.setProfile(version, name, files));
      setMods(await orvel.mods.applyProfile(version, name));
      const body = skipped ? `Skipped what isn't built for ${version}: ${skipped}.` : "It's your active modpack now.";
      toast(`${name} installed`, body);
    });
    setProgress(undefined);
  }

  const importFile = () =>
    run("Couldn't import it", async () => {
      const shared = await orvel.mods.readPack(version);
      if (!shared) return;
      if (shared.missing.length > 0) reportMissing(shared.missing);
      await install({ ...shared, id: IMPORT_ID });
    });

  const exportFile = (name: string) =>
    run("Couldn't export it", async () => {
      await orvel.mods.exportProfile(version, name);
      toast("Modpack exported", "Send the .orvelpack file to a friend: they import it here.");
    });

  const switchTo = (name: string) =>
    run("Couldn't switch modpack", async () => {
      setMods(await orvel.mods.applyProfile(version, name));
      toast(`${name} is on`, `Only its mods load the next time you start ${version}.`);
    });

  const saveEnabled = (name: string) =>
    run("Couldn't save it", async () => {
      stored.setData(await orvel.mods.saveProfile(version, name));
      toast("Modpack saved", `${name.trim()} remembers which mods are on.`);
    });

  const remove = (name: string) =>
    run("Couldn't delete it", async () => stored.setData(await orvel.mods.deleteProfile(version, name)));

  return {
    version,
    mods: mods ?? [],
    saved: Object.entries(stored.data ?? {}).map(([name, files]) => ({ name, files })),
    active: mods && activeModpack(stored.data ?? {}, mods),
    /** Of the one modpack that is being installed. */
    progress,
    installOfficial: ({ id, name, mods: projects }: OfficialModpack) => install({ id, name, projects }),
    importFile,
    exportFile,
    switchTo,
    saveEnabled,
    remove,
  };
}
