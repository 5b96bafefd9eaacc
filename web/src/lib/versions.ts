/** Names and order of Minecraft versions and game profiles. */

export type FabricLoader = "fabric" | "legacy-fabric";
export type Flavor = "orvel" | "fabric" | "forge";

/** In display order. */
export const VERSION_FAMILIES = ["26", "1.21", "1.20", "1.19", "1.18", "1.17", "1.12", "1.7"];

const FORGE_SUFFIX = "-forge";
const FIRST_FABRIC_MINOR = 14;
const FLAVOR_TITLES = { orvel: "Orvel", forge: "Forge", fabric: "Vanilla" };

export const isForgeId = (instanceId: string) => instanceId.endsWith(FORGE_SUFFIX);
export const forgeIdOf = (version: string) => version + FORGE_SUFFIX;

export function minecraftVersionOf(instanceId: string): string {
  return isForgeId(instanceId) ? instanceId.slice(0, -FORGE_SUFFIX.length) : instanceId;
}

export function fabricLoaderFor(version: string): FabricLoader {
  const minor = /^1\.(\d+)(\.|$)/.exec(version)?.[1];
  return minor !== undefined && Number(minor) < FIRST_FABRIC_MINOR ? "legacy-fabric" : "fabric";
}

/** "1.21.11" belongs to "1.21", and the year-numbered "26.1.2" to "26". */
export function versionFamily(version: string): string {
  return version.split(".", version.startsWith("1.") ? 2 : 1).join(".");
}

/** Sorts older versions first, comparing the dot-separated parts as numbers. */
export function compareVersions(a: string, b: string): number {
  const partsOf = (version: string) => version.split(".").map((part) => Number.parseInt(part, 10) || 0);
  const [left, right] = [partsOf(a), partsOf(b)];
  for (let index = 0; index < Math.max(left.length, right.length); index++) {
    const difference = (left[index] ?? 0) - (right[index] ?? 0);
    if (difference !== 0) return difference;
  }
  return 0;
}

export function entryFamily(entry: { mc: string; family?: string }): string {
  return entry.family ?? versionFamily(entry.mc);
}

/** The tab of the Versions page that lists the entry; not the loader that it is launched with. */
export function entryKind({ flavor }: { flavor: Flavor }): "orvel" | "forge" | "vanilla" {
  return flavor === "fabric" ? "vanilla" : flavor;
}

export function entryTitle({ flavor, mc }: { flavor: Flavor; mc: string }): string {
  return `${FLAVOR_TITLES[flavor]} ${mc}`;
}

/** The entry's tag to show beside its title: none when it would only say the title's first word again. */
export function entryCaption({ flavor, tag }: { flavor: Flavor; tag: string }): string | undefined {
  return tag && tag !== FLAVOR_TITLES[flavor] ? tag : undefined;
}
