/** The long tasks besides launching: installing, repairing and cleaning. */
import { errorMessage } from "@/lib";
import { readSelection } from "../groups/accounts";
import { invoke } from "../invoke";
import type { TaskProgress } from "../types";
import { prepareVersion } from "./prepare";
import { runningCount } from "./running";
import { installProgress, isBusy, repairProgress, runTask } from "./tasks";

export function isCancellation(error: unknown): boolean {
  return errorMessage(error).includes("Installation cancelled.");
}

async function prepareForSelectedAccount(id: string, { repair }: { repair: boolean }) {
  const { settings, accountId } = await readSelection();
  return prepareVersion(id, settings, accountId, repair);
}

export async function installVersion(id: string): Promise<{ cancelled: boolean }> {
  if (isBusy("install", "repair")) throw new Error("An installation or repair is already running.");
  const report = (progress: TaskProgress) => installProgress.emit({ id, ...progress });

  async function install() {
    report({ stage: "Starting" });
    try {
      await prepareForSelectedAccount(id, { repair: false });
    } catch (error) {
      if (!isCancellation(error)) throw error;
      report({ stage: "Cancelled" });
      return { cancelled: true };
    }
    report({ stage: "Done", done: 1, total: 1 });
    return { cancelled: false };
  }

  return runTask("install", install, report);
}

/** Answers the number of files that were downloaded again. */
export async function repairVersion(id: string): Promise<{ repaired: number }> {
  if (isBusy("install", "repair", "launch") || runningCount() > 0) {
    throw new Error("Close Minecraft and wait for other installations before repairing files.");
  }

  async function repair() {
    await invoke("ensure_game_stopped");
    repairProgress.emit({ stage: "Checking Minecraft files" });
    const { downloaded } = await prepareForSelectedAccount(id, { repair: true });
    repairProgress.emit({ stage: "Done" });
    return { repaired: downloaded };
  }

  return runTask("repair", repair, repairProgress.emit);
}

/** Answers the number of bytes freed. */
export async function cleanOldLogs(): Promise<number> {
  if (isBusy() || runningCount() > 0) {
    throw new Error("Close Minecraft and wait for other tasks before cleaning old logs.");
  }
  return runTask("clean", () => invoke("storage_clean"));
}
