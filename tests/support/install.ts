import type { Caller } from "./commands";
import type { Launcher } from "./launcher";

export interface VanillaInstall {
  version: string;
  installed: boolean;
  javaMajor: number;
  javaPath: string;
  downloaded: number;
}

export interface InstallerProgress {
  stage: string;
  completed: number;
  total: number;
  downloadedBytes: number;
}

export const installVanilla = (launcher: Caller, version: string) =>
  launcher.call<VanillaInstall>("install_vanilla", { version });

export const installLoader = (launcher: Caller, version: string, loader: string) =>
  launcher.call<{ downloaded: number }>("install_loader", { version, loader });

export const isInstalled = (launcher: Caller, version: string) =>
  launcher.call<boolean>("minecraft_version_installed", { version });

/** The installers' progress so far: all of it, or that of one stage. */
export const progressOf = (launcher: Launcher, stage?: string) =>
  launcher.events<InstallerProgress>("installer:progress").filter((event) => !stage || event.stage === stage);
