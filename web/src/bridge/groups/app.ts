import { ignore, logFailure, type Unsubscribe } from "@/lib";
import { invoke, readOnEvent } from "../invoke";
import type { DeepLink, SystemVersions } from "../types";

async function readHardware() {
  const [hardware, gpu] = await Promise.all([
    invoke("desktop_hardware").catch(ignore),
    invoke("gpu_report").catch(ignore),
  ]);
  return { ...hardware, gpu: gpu?.name && gpu.name !== "Unknown" ? gpu.name : undefined };
}

let hardwareFacts: ReturnType<typeof readHardware> | undefined;

async function systemVersions(): Promise<SystemVersions> {
  hardwareFacts ??= readHardware();
  const [hardware, info] = await Promise.all([hardwareFacts, invoke("app_info")]);
  return {
    ...hardware,
    electron: "WebKitGTK",
    chrome: /WebKitGTK\/(\S+)/.exec(navigator.userAgent)?.[1] ?? navigator.userAgent,
    node: "",
    os: info.platform,
    arch: info.architecture,
    cores: navigator.hardwareConcurrency,
  };
}

/** Also delivers the link that the launcher was started with. */
function onDeepLink(listener: (link: DeepLink) => void): Unsubscribe {
  const takeLink = () => invoke("take_deep_link").catch(logFailure("Could not read the Orvel link:"));
  return readOnEvent("orvel-deep-link", takeLink, listener);
}

export const app = {
  info: () => invoke("app_info"),
  versions: systemVersions,
  /** Read afresh each time, unlike `versions`. */
  hardware: () => invoke("desktop_hardware"),
  openExternal: (url: string) => invoke("open_external", { url }),
  gpu: () => invoke("gpu_report"),
  driverPage: (vendor: string) => invoke("driver_page", { vendor }),
  getOpenAtLogin: () => invoke("get_open_at_login"),
  setOpenAtLogin: (enabled: boolean) => invoke("set_open_at_login", { enabled }),
  clearCache: () => invoke("clear_cache"),
  stats: () => invoke("playtime_stats"),
  takeDeepLink: () => invoke("take_deep_link"),
  /** The tray speaks the pages' language, once they have stored it. */
  refreshTray: () => invoke("tray_refresh"),
  serverShortcut: (name: string, address: string) => invoke("server_shortcut", { name, address }),
  onDeepLink,
  openGameDir: () => invoke("open_game_directory"),
  openLogs: (version: string) => invoke("open_game_logs", { version }),
  logVersions: () => invoke("log_versions"),
  tailLog: (version: string, lines?: number) => invoke("tail_log", { version, lines }),
};

export const system = {
  idleSeconds: () => invoke("idle_seconds"),
};
