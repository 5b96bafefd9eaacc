/** The setup wizard's choices, worked out from what the launcher knows. */
import type { OfficialModpack, SetupCounts, SetupPartId, VersionEntry } from "@/bridge";
import { fitsLoader } from "@/features/modpacks";
import { clamp, entryCaption, GIB, KIB, MB_PER_GB, MIB, versionFamily } from "@/lib";

export const STEPS = [
  { id: "welcome", label: "Welcome" },
  { id: "language", label: "Language" },
  { id: "version", label: "Version" },
  { id: "folder", label: "Game folder" },
  { id: "import", label: "Your files" },
  { id: "mods", label: "Mods" },
  { id: "play", label: "Performance" },
  { id: "done", label: "Summary" },
] as const;

export type StepId = (typeof STEPS)[number]["id"];

export const GRAPHICS_PROFILES = [
  { value: "fps", label: "Max FPS", hint: "Lower details, the smoothest game. Best for PvP." },
  { value: "balanced", label: "Balanced", hint: "Good looks and good frame rate." },
  { value: "quality", label: "Best looks", hint: "Far render distance and every detail on." },
];

export const AFTER_LAUNCH = [
  { value: "keep", label: "Stay open" },
  { value: "minimize", label: "Minimize" },
  { value: "close", label: "Hide" },
];

const MEMORY_CHOICES_MB = [2048, 3072, 4096, 6144, 8192, 12288];
const MEMORY_STEP_MB = 512;
const MEMORY_CAP_MB = { min: 2048, max: 16384 };

/** Up to half of the machine's memory, so that the system keeps enough. */
export function memoryChoices(ramGb: number): number[] {
  const half = Math.floor((ramGb * MB_PER_GB) / 2 / MEMORY_STEP_MB) * MEMORY_STEP_MB;
  const cap = clamp(half, MEMORY_CAP_MB.min, MEMORY_CAP_MB.max);
  return MEMORY_CHOICES_MB.filter((memoryMb) => memoryMb <= cap);
}

/** The largest choice that is no more than what was asked for, so that a small machine is never offered too much. */
export function fittingMemory(memoryMb: number, choices: number[]): number {
  return choices.findLast((choice) => choice <= memoryMb) ?? choices[0] ?? memoryMb;
}

export const PART_ROWS: Record<SetupPartId, { title: string; hint: string }> = {
  mods: { title: "Mods", hint: "Mods from the matching Orvel profile" },
  worlds: { title: "Worlds", hint: "Your singleplayer worlds" },
  servers: { title: "Server list", hint: "The servers you saved" },
  options: { title: "Settings and keybinds", hint: "Video, sound and controls" },
  screenshots: { title: "Screenshots", hint: "Everything you took with F2" },
  resourcepacks: { title: "Resource packs", hint: "Packs you downloaded" },
};

/** Chosen from the start: what a player surely wants back. Their settings and mods may not suit the new profile. */
export const startsChosen = (part: SetupPartId) => part !== "options" && part !== "mods";

const COUNTED_ALWAYS: SetupPartId[] = ["worlds", "screenshots", "resourcepacks"];

function scanSize(bytes: number): string {
  if (bytes >= GIB) return `${(bytes / GIB).toFixed(1)} GB`;
  if (bytes >= MIB) return `${Math.round(bytes / MIB)} MB`;
  return `${Math.max(1, Math.round(bytes / KIB))} KB`;
}

/** "3 · 12 MB" for a folder of things; a single file shows only its size. */
export function partAmount({ id, count, bytes }: { id: SetupPartId; count: number; bytes: number }): string {
  const counted = count > 1 || COUNTED_ALWAYS.includes(id);
  return counted ? `${count} · ${scanSize(bytes)}` : scanSize(bytes);
}

export const countAll = (counts: SetupCounts = {}) => Object.values(counts).reduce((sum, count) => sum + count, 0);

const SHORT_LIST_VERSIONS = ["1.20.1", "1.12.2", "1.7.10"];

/** The versions most players pick from, and the one already chosen. */
export function shortList(entries: VersionEntry[], chosen: string): VersionEntry[] {
  const orvel = entries.filter((entry) => entry.flavor === "orvel");
  const byId = (id: string) => orvel.find((entry) => entry.id === id);
  const picks = [
    byId("1.8.9"),
    orvel[0],
    orvel.find((entry) => versionFamily(entry.mc) === "1.21"),
    ...SHORT_LIST_VERSIONS.map(byId),
    byId(chosen),
  ];
  return [...new Set(picks.filter((entry) => entry !== undefined))];
}

export function versionCaption(entry: VersionEntry, newest: VersionEntry | undefined): string | undefined {
  if (entry.id === "1.8.9") return "The PvP classic";
  if (entry === newest) return "Newest";
  if (entry.installed) return "Installed";
  return entryCaption(entry);
}

export const packsFor = (packs: OfficialModpack[], loader: string) => packs.filter((pack) => fitsLoader(pack, loader));

/** Each project once, in the order of the packs. */
export function modsOf(packs: OfficialModpack[]): string[] {
  return [...new Set(packs.flatMap((pack) => pack.mods))];
}
