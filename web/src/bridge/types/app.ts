export interface AppInfo {
  version: string;
  platform: string;
  architecture: string;
  dataDir: string;
  gameDir: string;
}

export interface HardwareInfo {
  cpu: string;
  ramGb: number;
}

export interface SystemVersions extends Partial<HardwareInfo> {
  gpu?: string;
  /** The name of the web engine. */
  electron: string;
  /** The version of the web engine. */
  chrome: string;
  node: string;
  os: string;
  arch: string;
  cores: number;
}

export type DeepLink =
  | { action: "join"; server: string; version?: string | null }
  | { action: "play"; version: string }
  | { action: "profile"; id: string };

export interface DesktopNotice {
  title: string;
  body?: string;
  /** The page that a click on the notification opens. */
  route?: string;
  /** Also ask for the player's attention when the window is not focused. */
  flash?: boolean;
}

export interface TaskbarProgress {
  status: "none" | "indeterminate" | "normal";
  progress?: number;
}
