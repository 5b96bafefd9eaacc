import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { bytesOf, type ZipEntries } from "../make/zip";

const IDENTIFIER = "gg.orvel.launcher";

/** Writes a file and the folders above it; an object is written as JSON. Answers the path. */
export function putFile(path: string, content: ZipEntries[string]): string {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, bytesOf(content));
  return path;
}

/** A home folder of its own for one launcher, and where the launcher keeps things in it. */
export class Home {
  readonly env;
  /** Versions, libraries, assets and instances, unless the `gameDir` setting says otherwise. */
  readonly gameDir: string;
  /** Accounts and playtime. */
  readonly sharedDataDir: string;
  /** Settings and Java runtimes. */
  readonly appDataDir: string;
  readonly settingsFile: string;

  constructor(readonly root: string) {
    this.env = {
      HOME: root,
      APPDATA: this.path("roaming"),
      XDG_DATA_HOME: this.path(".local/share"),
      XDG_CONFIG_HOME: this.path(".config"),
      XDG_CACHE_HOME: this.path(".cache"),
      XDG_STATE_HOME: this.path(".local/state"),
      XDG_RUNTIME_DIR: this.path("run"),
    };
    Object.values(this.env).forEach((folder) => mkdirSync(folder, { recursive: true, mode: 0o700 }));
    this.gameDir = join(this.env.APPDATA, ".orvel");
    this.sharedDataDir = join(this.env.APPDATA, "Orvel");
    this.appDataDir = join(this.env.XDG_DATA_HOME, IDENTIFIER);
    this.settingsFile = join(this.appDataDir, "settings.json");
  }

  path(...parts: string[]): string {
    return join(this.root, ...parts);
  }

  /** What the settings file holds, without the defaults. */
  storedSettings(): Record<string, unknown> {
    return existsSync(this.settingsFile) ? JSON.parse(readFileSync(this.settingsFile, "utf8")) : {};
  }

  seedSettings(patch: object): void {
    putFile(this.settingsFile, { ...this.storedSettings(), ...patch });
  }
}
