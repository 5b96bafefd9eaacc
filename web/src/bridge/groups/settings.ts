import { createEmitter } from "@/lib";
import { invoke } from "../invoke";
import type { Settings } from "../types";

const snapshots = createEmitter<Settings>();

function publish<S extends Settings | null>(snapshot: S): S {
  if (snapshot) snapshots.emit(snapshot);
  return snapshot;
}

export const settings = {
  get: () => invoke("settings_get").then(publish),
  /** Answers the merged settings. */
  set: (patch: Partial<Settings>) => invoke("settings_set", { patch }).then(publish),
  pickJava: () => invoke("settings_pick_java"),
  pickGameDir: () => invoke("settings_pick_game_dir"),
  exportFile: () => invoke("settings_export_file"),
  importFile: () => invoke("settings_import_file").then(publish),
  /** Told the whole document each time the pages read or write it. */
  onSnapshot: snapshots.on,
};
