import { createEmitter, MIB, watchForChanges, type Unsubscribe } from "@/lib";
import { invoke } from "../invoke";
import type { ModSort } from "../types";
import { fileIntake } from "./incomingFiles";
import { exportModpack, officialModpacks, readModpack } from "./modpacks";
import { blockedOff, readModPolicy } from "./modPolicy";

const WATCH_INTERVAL_MS = 1200;

const folderChanges = createEmitter<string>();
let stopWatching: Unsubscribe | undefined;

/** Watches one profile's mods folder in place of the last one; null only stops. */
function watch(version: string | null): boolean {
  stopWatching?.();
  if (!version) return false;
  stopWatching = watchForChanges({
    read: () => invoke("mods_signature", { version }),
    intervalMs: WATCH_INTERVAL_MS,
    failure: "Could not check the mod folder:",
    onChange: () => folderChanges.emit(version),
  });
  return true;
}

export const mods = {
  list: (version: string) => invoke("mods_list", { version }),
  toggle: (version: string, file: string, enabled: boolean) => invoke("mods_toggle", { version, file, enabled }),
  remove: (version: string, file: string) => invoke("mods_remove", { version, file }),
  folder: (version: string) => invoke("mods_folder", { version }),
  dependents: (version: string, file: string) => invoke("mods_dependents", { version, file }),
  ...fileIntake({
    extension: ".jar",
    maxBytes: 64 * MIB,
    send: (version, files) => invoke("mods_add_files", { version, files }),
  }),
  watch,
  /** Told the watched profile when its folder has changed. */
  onChanged: folderChanges.on,

  profiles: (version: string) => invoke("mods_profiles", { version }),
  saveProfile: (version: string, name: string) => invoke("mods_save_profile", { version, name }),
  setProfile: (version: string, name: string, files: string[]) => invoke("mods_set_profile", { version, name, files }),
  applyProfile: (version: string, name: string) => invoke("mods_apply_profile", { version, name }),
  deleteProfile: (version: string, name: string) => invoke("mods_delete_profile", { version, name }),
  exportProfile: exportModpack,
  readPack: readModpack,
  packs: officialModpacks,

  browse: (version: string, query: string, category: string, sort: ModSort, offset: number) =>
    invoke("mods_browse", { version, query, category, sort, offset }),
  install: (version: string, project: string, icon: string | null = null) =>
    invoke("mods_install", { version, project, icon }),
  installMissing: (version: string, ids: string[]) => invoke("mods_install_missing", { version, ids }),
  updates: (version: string) => invoke("mods_updates", { version }),
  identify: (version: string) => invoke("mods_identify", { version }),
  browsePacks: (version: string, query: string, offset: number) =>
    invoke("browse_resource_packs", { version, query, offset }),
  installPack: (version: string, project: string) => invoke("install_resource_pack", { version, project }),

  launchers: () => invoke("mods_launchers"),
  importLauncher: (version: string, path: string) => invoke("mods_import_launcher", { version, path }),
  importMrpack: (version: string) => invoke("import_mrpack", { version }),
  exportMrpack: (version: string) => invoke("export_mrpack", { version }),
  shortcut: (version: string) => invoke("launch_shortcut", { version }),
  shareLog: (text: string) => invoke("share_log", { text }),

  policy: readModPolicy,
  onBlockedOff: blockedOff.on,

  bisect: {
    status: () => invoke("bisect_status"),
    start: (version: string) => invoke("bisect_start", { version }),
    answer: (crashed: boolean) => invoke("bisect_answer", { crashed }),
    stop: (disable: boolean) => invoke("bisect_stop", { disable }),
  },
};
