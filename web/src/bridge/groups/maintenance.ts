import { cleanOldLogs } from "../game/maintenance";
import { invoke, subscription } from "../invoke";
import type { SetupPartId } from "../types";

export const setup = {
  scan: (version?: string) => invoke("setup_scan", { version }),
  importFiles: (version: string, parts: SetupPartId[]) => invoke("setup_import", { version, parts }),
  onProgress: subscription("setup:progress"),
};

export const storage = {
  report: () => invoke("storage_report"),
  clean: cleanOldLogs,
};

export const diag = {
  run: () => invoke("diagnostics_run"),
  export: () => invoke("diagnostics_export"),
};

export const updater = {
  state: () => invoke("update_state"),
  check: () => invoke("update_check"),
  install: () => invoke("update_install"),
  skip: () => invoke("update_skip"),
  resume: () => invoke("update_resume"),
  history: () => invoke("update_history"),
  installVersion: (version: string) => invoke("update_rollback", { version }),
  onState: subscription("orvel-updater-state"),
  onRollback: subscription("orvel-updater-rollback"),
};
