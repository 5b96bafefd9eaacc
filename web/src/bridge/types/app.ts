export interface AppInfo {
  version: string;
  platform: string;
  architecture: string;
  dataDir: string;
  gameDir: string;
  /** The package manager that installed the launcher brings its new versions: it never updates itself. */
  updatedBySystem?: boolean;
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

/** On the desktop as a whole, in physical pixels. */
export interface ScreenPoint {
  x: number;
  y: number;
}

/** In physical pixels. */
export interface ScreenSize {
  width: number;
  height: number;
}

export interface Monitor {
  /** Null when the desktop does not name it. */
  name: string | null;
  size: ScreenSize;
  position: ScreenPoint;
  /** Without the panels and docks. */
  workArea: { position: ScreenPoint; size: ScreenSize };
  scaleFactor: number;
}
