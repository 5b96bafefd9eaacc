import type { VersionEntry } from "@/bridge";
import { compareVersions, entryFamily, entryKind } from "@/lib";

export type Kind = ReturnType<typeof entryKind>;

export const KINDS: Record<Kind, { title: string; description: string }> = {
  orvel: { title: "Orvel", description: "Orvel on every version: HUD mods, cosmetics, friends and more." },
  vanilla: {
    title: "Vanilla",
    description: "Plain Minecraft versions. Orvel isn't on these yet; your own Fabric mods work.",
  },
  forge: {
    title: "Forge",
    description: "Minecraft with Forge, for Forge mods and modpacks. Orvel isn't loaded on these.",
  },
};

export interface Family {
  id: string;
  name: string;
  entries: [VersionEntry, ...VersionEntry[]];
}

/** The families of one tab, newest first. Orvel's also list the versions that Orvel has not reached yet. */
export function familiesOf(catalogue: VersionEntry[], kind: Kind): Family[] {
  const families = new Map<string, Family>();
  for (const entry of catalogue.filter((listed) => entryKind(listed) === kind)) {
    const id = entryFamily(entry);
    const family = families.get(id);
    if (family) family.entries.push(entry);
    else families.set(id, { id, name: `${KINDS[kind].title} ${id}`, entries: [entry] });
  }
  if (kind === "orvel") {
    for (const entry of catalogue) {
      const entries = families.get(entryFamily(entry))?.entries;
      if (entries?.every(({ mc }) => mc !== entry.mc)) entries.push(entry);
    }
  }
  return [...families.values()].sort((a, b) => compareVersions(b.id, a.id));
}

export const holds = (family: Family, version: string) => family.entries.some(({ id }) => id === version);

/** The entry that stands for the family: the selected version, else its first. */
export function entryOf({ entries }: Family, version: string): VersionEntry {
  return entries.find(({ id }) => id === version) ?? entries[0];
}
