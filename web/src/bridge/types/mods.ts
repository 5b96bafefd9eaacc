export interface ModEntry {
  /** Ends in ".disabled" while the mod is off. */
  file: string;
  id: string;
  name: string;
  version: string;
  description: string;
  authors: string[];
  enabled: boolean;
  size: number;
  icon: string | null;
  /** The Modrinth project that it came from. */
  project: string | null;
}

/** The player's modpacks: base names of mod files by modpack name. */
export type ModProfiles = Record<string, string[]>;

export interface IncomingFile {
  name: string;
  size: number;
  /** A large file's content comes in pieces, each whole base64 on its own, so that no one text is as long as it. */
  dataBase64: string | string[];
}

export interface ModAddResult {
  added: string[];
  rejected: string[];
  /** Those of the rejected that the maker's mod policy keeps out. */
  blocked: string[];
  /** Those of the rejected whose mods cannot be told: two entries of one name inside, or too many nested jars. */
  doubtful: string[];
  /** Those of the rejected that are jars by name, but named with characters that a new mod file can't have. */
  misnamed: string[];
  mods: ModEntry[];
}

export type ModSort = "downloads" | "relevance" | "newest" | "updated";

export interface ModSearchItem {
  project: string;
  slug: string;
  title: string;
  description: string;
  author: string;
  downloads: number;
  icon: string | null;
  categories: string[];
  updated: string;
}

export interface ModSearchPage {
  hits: ModSearchItem[];
  total: number;
}

export interface ModInstallResult {
  /** The requested project first, then its dependencies. */
  installed: string[];
  files: string[];
  mods: ModEntry[];
}

export interface MissingInstallResult {
  installed: string[];
  missing: string[];
  mods: ModEntry[];
}

export interface ModUpdate {
  file: string;
  project: string;
}

export interface ModDependent {
  file: string;
  name: string;
}

export interface LauncherInstance {
  launcher: string;
  name: string;
  mc: string | null;
  path: string;
  mods: number;
}

export interface PackImportResult {
  name: string;
  files: number;
  overrides: number;
  skipped: number;
  /** Names of the mods that the policy kept out. */
  removed: string[];
  /** File names of the index's files that were refused for any other reason. */
  leftOut: string[];
  mods: ModEntry[];
}

export interface BisectStatus {
  version: string;
  step: number;
  total: number;
  left: number;
  testing: string[];
  culprit: string | null;
  failed: boolean;
  /** The mods that were on in the last test that crashed; empty while none has. */
  crashed: string[];
  /** Whether a crash in this test ends the search, so that no further test follows. */
  crashEndsSearch: boolean;
}

/** Lists of mod ids. */
export interface ModPolicy {
  blocked: string[];
  approved: string[];
}

export interface OfficialModpack {
  id: string;
  name: string;
  description: string;
  accent: string;
  /** Modrinth projects, in the order to install them. */
  mods: string[];
  /** Absent means "legacy-fabric". */
  loader?: string;
}

/** A modpack share file, sorted into what can be installed, what is here already and what is lacking. */
export interface SharedModpack {
  name: string;
  fromVersion: string;
  projects: string[];
  localPresent: string[];
  missing: string[];
}
