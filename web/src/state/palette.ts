/**
 * What the command palette lists. The palette makes its own entries (actions, pages, servers, the profile's mods);
 * the features that own the rest contribute theirs here, as `app/` wires them, so that the palette reaches into no
 * feature and the entries of a feature stand beside the feature.
 */
import type { LucideIcon } from "lucide-react";
import type { ModEntry } from "@/bridge";
import type { Cosmetic, ListedServer } from "@/service";
import type { GamePhase } from "./appStore";

export type PaletteGroup = "Actions" | "Go to" | "Settings" | "Friends" | "Servers" | "Mods" | "Cosmetics";

/** The order in which the palette lists equal matches: by group, and within a group as the source gave them. */
export const PALETTE_GROUPS: readonly PaletteGroup[] = [
  "Actions",
  "Go to",
  "Settings",
  "Friends",
  "Servers",
  "Mods",
  "Cosmetics",
];

export interface PaletteEntry {
  id: string;
  group: PaletteGroup;
  label: string;
  hint?: string;
  /** Keys show as key caps, data such as an address as it is. Other hints are texts of ours. */
  hintKind?: "keys" | "data";
  /** English words that find the entry; they are not shown, so they stay English. */
  keywords?: string;
  /** Words that the launcher shows elsewhere, such as a category's name, which find it in every language. */
  tags?: string[];
  icon: LucideIcon | { picture: string };
  /** The label is a name from the service, which stays as it is in every language. */
  named?: boolean;
  /** Decides alone whether the entry matches, as the page that it opens would; the score then only orders it. */
  matches?(query: string): boolean;
  run(): unknown;
}

/** What the palette reads each time it lists its entries. */
export interface PaletteFacts {
  catalog: Cosmetic[];
  servers: ListedServer[];
  game: GamePhase;
  version: string;
  /** The selected profile's. */
  mods: ModEntry[];
}

export interface PaletteContribution {
  entries(facts: PaletteFacts): PaletteEntry[];
  /** For entries made from a feature's own state: calls `changed` whenever it changes, and answers how to stop. */
  subscribe?(changed: () => void): () => void;
}

const contributions: PaletteContribution[] = [];

/** Adds a feature's entries to every palette from now on. */
export function contributeToPalette(contribution: PaletteContribution) {
  contributions.push(contribution);
}

export function paletteContributions(): readonly PaletteContribution[] {
  return contributions;
}
