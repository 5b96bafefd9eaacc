import type { VersionEntry } from "@/bridge";
import { fabricLoaderFor, isForgeId } from "@/lib";

/** The game profile whose content the page shows. */
export type GameProfile = Pick<VersionEntry, "id" | "flavor" | "loader" | "label">;

/** The catalogue's entry, or as much as the id tells while there is none. */
export function gameProfileOf(id: string, entries: VersionEntry[] = []): GameProfile {
  const entry = entries.find((listed) => listed.id === id);
  if (entry) return entry;
  return isForgeId(id)
    ? { id, label: id, flavor: "forge", loader: "forge" }
    : { id, label: id, flavor: "orvel", loader: fabricLoaderFor(id) };
}

export function loaderName({ flavor }: GameProfile): string {
  return flavor === "forge" ? "Forge" : "Fabric";
}
