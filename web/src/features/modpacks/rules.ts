import type { ModEntry, ModProfiles, OfficialModpack } from "@/bridge";
import { cutText } from "@/lib";

export const MAX_NAME_LENGTH = 24;

const LOADER_WORDS = ["lf", "legacy", "fabric"];

/** A name that the native side stores as it stands, so that the modpack is found under it again. */
export function storedName(name: string): string {
  return cutText(name.trim(), MAX_NAME_LENGTH).trimEnd();
}

/** Whether an official modpack is built for this loader. The first ones were made before packs named theirs. */
export function fitsLoader(pack: OfficialModpack, loader: string): boolean {
  return (pack.loader ?? "legacy-fabric") === loader;
}

/** The first modpack that holds exactly the mods that are on. */
export function activeModpack(modpacks: ModProfiles, mods: ModEntry[]): string | undefined {
  const enabled = new Set(mods.filter((mod) => mod.enabled).map((mod) => mod.file));
  const isOn = (files: string[]) => files.length === enabled.size && files.every((file) => enabled.has(file));
  return Object.entries(modpacks).find(([, files]) => isOn(files))?.[0];
}

/** A readable name for a Modrinth project that is only known by its slug. */
export function projectName(slug: string): string {
  const words = slug.split("-").filter((word) => word && !LOADER_WORDS.includes(word));
  return words.map((word) => word.charAt(0).toUpperCase() + word.slice(1)).join(" ") || slug;
}
