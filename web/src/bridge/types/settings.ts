export type ClientChannel = "stable" | "beta" | "dev";

/** A named set of game options; an absent field falls back to the setting of the same name. */
export interface LaunchProfile {
  id: string;
  name: string;
  /** An instance id. */
  version: string;
  memoryMb?: number;
  width?: number;
  height?: number;
  fullscreen?: boolean;
  jvmArgs?: string;
}

/** A launch profile as a form holds it. */
export interface LaunchProfileInput extends Partial<Omit<LaunchProfile, "memoryMb" | "width" | "height">> {
  memoryMb?: number | string | null;
  width?: number | string | null;
  height?: number | string | null;
}

/** The optional keys have no default. */
export interface Settings {
  apiBase: string;
  memoryMb: number;
  javaPath: string;
  jvmArgs: string;
  gameDir: string;
  width: number;
  height: number;
  fullscreen: boolean;
  afterLaunch: string;
  lastVersion: string;
  graphicsProfile: string;
  pendingProfile: string[];
  vanillaVersions: string[];
  discordPresence: boolean;
  seasonal: boolean;
  discordHideIdle: boolean;
  lastSeenVersion: string;
  lastSeenRelease: string;
  shadersAutoInstalled: string[];
  windowBounds: unknown;
  streamerMode: boolean;
  updatesPaused: boolean;
  borderless: boolean;
  preLaunchCommand: string;
  postExitCommand: string;
  closeToTray: boolean;
  betaUpdates: boolean;
  trayHintSeen: boolean;
  clientChannel: ClientChannel;
  devChannel: boolean;
  launchProfiles: LaunchProfile[];
  activeLaunchProfile: string | null;
  downloadLimitMbps: number;
  autoCrashReports: boolean;
  /** The account that the player chose. */
  tauriAccountId?: string | null;
  accountPicker?: boolean;
  batterySaver?: boolean;
  freeWhilePlaying?: boolean;
  uiLanguage?: string;
  setupDone?: boolean;
  tauriSetupDone?: boolean;
}

export interface PickedJava {
  path: string;
  version: string;
}
