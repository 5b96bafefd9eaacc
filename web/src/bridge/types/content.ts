import type { JsonObject } from "@/lib";

export interface ResourcePackEntry {
  file: string;
  name: string;
  description: string;
  icon: string | null;
  size: number;
  folder: boolean;
}

export interface PacksAddResult {
  added: string[];
  rejected: string[];
  packs: ResourcePackEntry[];
}

export interface WorldEntry {
  folder: string;
  name: string;
  lastPlayed: number;
  size: number;
}

export interface WorldBackup {
  file: string;
  world: string;
  created: number;
  size: number;
}

export interface WorldRestoreResult {
  restoredAs: string;
  worlds: WorldEntry[];
}

export interface HudLayout {
  hud: JsonObject;
  settings: JsonObject;
}

export interface HudBackup {
  id: string;
  at: number;
}

export interface ShaderStatus {
  version: string;
  installed: boolean;
  enabled: boolean;
  packs: string[];
  active: string | null;
}

export interface ScreenshotEntry {
  id: string;
  path: string;
  name: string;
  version: string;
  date: number;
  size: number;
  /** The page of its shared copy, once it was shared through the launcher. */
  shared?: string;
}

export interface Screenshot extends Omit<ScreenshotEntry, "path"> {
  url: string;
}

export interface SharedScreenshot {
  id: string;
  page: string;
  image: string;
}
