import type { FabricLoader, Flavor } from "@/lib";
import type { ClientChannel } from "./settings";

export type Loader = FabricLoader | "forge";

/** What a game profile is launched with. */
export type InstanceKind = Loader | "orvel" | "vanilla";

export interface MinecraftRelease {
  id: string;
  versionType: string;
  installed: boolean;
}

export interface ForgeVersion {
  minecraftVersion: string;
  build: string;
  installed: boolean;
  installedBuild?: string | null;
}

/** The part of every installer's answer that the pages read: the number of files fetched. */
export interface InstallResult {
  downloaded: number;
}

export interface InstallerProgress {
  stage: string;
  completed: number;
  total: number;
  downloadedBytes?: number | null;
}

export interface TaskProgress {
  stage: string;
  done?: number;
  total?: number;
  bytes?: number;
}

export interface InstallProgress extends TaskProgress {
  /** The instance id being installed. */
  id: string;
}

export interface LaunchResult {
  pid: number;
  version: string;
  loader: InstanceKind;
  logDirectory: string;
}

export interface GameExit {
  pid: number;
  /** The instance id. */
  version: string;
  code: number | null;
  logDirectory: string;
  log?: string | null;
  recap?: SessionRecap | null;
}

/** `code`, `log`, `recap` and `version` are there only when an exit caused the change; a null code is no crash. */
export interface GameState extends Partial<Pick<GameExit, "code" | "log" | "recap" | "version">> {
  running: boolean;
  count: number;
}

export interface SessionSummary {
  ms: number;
  hits: number;
  bestCombo: number;
  maxCps: number;
  avgFps?: number;
  minFps?: number;
  blocks: number;
  servers: string[];
}

export interface Bests {
  cps: number;
  combo: number;
  hits: number;
  sessionMs: number;
}

export interface SessionRecap {
  session: SessionSummary;
  version: string;
  bests: Bests;
  improved: ("cps" | "combo" | "hits" | "session")[];
}

export interface PlayStats {
  totalMs: number;
  sessions: number;
  longestMs: number;
  lastPlayed: number;
  /** Milliseconds by instance id. */
  byVersion: Record<string, number>;
  /** Milliseconds by local date, "YYYY-MM-DD". */
  byDay: Record<string, number>;
  byServer: Record<string, number>;
  serverSessions: Record<string, number>;
  bests?: Bests;
  history: (SessionSummary & { version: string; at: number })[];
  recent: { address: string; version: string; at: number }[];
}

/** One playable game profile of the version catalogue. */
export interface VersionEntry {
  /** The instance id: the Minecraft version, followed by "-forge" for its Forge profile. */
  id: string;
  mc: string;
  family: string;
  flavor: Flavor;
  loader: Loader;
  label: string;
  tag: string;
  latest: boolean;
  /** Ready to start without downloads. */
  installed: boolean;
  status: "installed" | "available";
  playedMs: number;
  channel: ClientChannel;
  channels: ClientChannel[];
  instanceDir: string;
  /**
   * Set when the maker's list of client versions could not be refreshed: "saved" when the last list that arrived
   * stands in for it, "missing" when none ever did.
   */
  clientList?: "saved" | "missing";
}
