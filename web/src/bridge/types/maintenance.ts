export type SetupPartId = "worlds" | "servers" | "options" | "screenshots" | "resourcepacks" | "mods";

export interface SetupScan {
  found: boolean;
  path: string;
  parts: { id: SetupPartId; count: number; bytes: number }[];
}

export interface SetupProgress {
  done: number;
  total: number;
  /** Of the entry that comes next; both are null in the closing event. */
  part: SetupPartId | null;
  name: string | null;
}

/** Numbers of entries; a part without any is absent. */
export type SetupCounts = Partial<Record<SetupPartId, number>>;

export interface SetupImportResult {
  version: string;
  copied: SetupCounts;
  /** The profile has them already. */
  skipped: SetupCounts;
  /** Present only when something could not be copied. */
  failed?: SetupCounts;
}

export interface StorageReport {
  total: number;
  groups: { id: string; label: string; bytes: number }[];
  versions: { id: string; bytes: number }[];
  cleanable: number;
}

export type UpdaterState =
  | { state: "idle" }
  | { state: "checking" }
  | { state: "downloading"; version: string; percent: number; startup: boolean }
  | { state: "ready"; version: string; startup: boolean }
  | { state: "error"; message: string };

export interface Release {
  version: string;
  size: number;
  file: string;
  url: string;
  sha256: string;
  publishedAt: string;
}

export interface DiagnosticCheck {
  id: string;
  group: string;
  label: string;
  status: "ok" | "warn" | "fail";
  detail: string;
}

export interface GpuSummary {
  vendor: string;
  /** "Unknown" when no adapter is known. */
  name: string;
  driver: string | null;
  basicOnly: boolean;
  remote: boolean;
  hybrid: boolean;
}

export interface LogVersion {
  version: string;
  at: number;
}

export interface LogTail {
  text: string;
  /** When the log was written; 0 when there is none. */
  at: number;
}
