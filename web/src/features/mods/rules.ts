import type { ModEntry, ModPolicy } from "@/bridge";

export type PolicyStatus = "blocked" | "approved" | "unreviewed";

export function policyStatus(modId: string, { blocked, approved }: ModPolicy): PolicyStatus {
  const id = modId.toLowerCase();
  if (blocked.includes(id)) return "blocked";
  // That library comes as many modules, which are reviewed as one.
  const isApprovedModule = id.startsWith("legacy-fabric-") && approved.includes("legacy-fabric-api");
  return isApprovedModule || approved.includes(id) ? "approved" : "unreviewed";
}

/** The names of the mods that are on more than once. */
export function duplicateNames(mods: ModEntry[]): string[] {
  const firstNames = new Map<string, string>();
  const repeated = new Set<string>();
  for (const { id, name } of mods.filter((mod) => mod.enabled && mod.id)) {
    if (firstNames.has(id)) repeated.add(id);
    else firstNames.set(id, name);
  }
  return [...firstNames].filter(([id]) => repeated.has(id)).map(([, name]) => name);
}

export function filterMods(mods: ModEntry[], filter: string): ModEntry[] {
  const wanted = filter.trim().toLowerCase();
  return mods.filter(({ name, id }) => name.toLowerCase().includes(wanted) || id.toLowerCase().includes(wanted));
}
