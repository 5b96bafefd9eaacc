/** Which long tasks are under way, and who hears of their progress. */
import { createEmitter, ignore } from "@/lib";
import { invoke } from "../invoke";
import type { InstallerProgress, InstallProgress, TaskbarProgress, TaskProgress } from "../types";

type Task = "install" | "repair" | "launch" | "clean";

export const installProgress = createEmitter<InstallProgress>();
export const repairProgress = createEmitter<TaskProgress>();
export const launchProgress = createEmitter<TaskProgress>();

/** Each running task with the way it reports progress. Cleaning reports none. */
const active = new Map<Task, ((progress: TaskProgress) => void) | undefined>();
let taskbar: TaskbarProgress = { status: "none" };

/** Whether one of `tasks` is under way; without arguments, whether any is. */
export function isBusy(...tasks: Task[]): boolean {
  return tasks.length === 0 ? active.size > 0 : tasks.some((task) => active.has(task));
}

function progressReporters() {
  return [...active.values()].filter((report) => report !== undefined);
}

function showOnTaskbar(value: TaskbarProgress) {
  if (value.status === taskbar.status && value.progress === taskbar.progress) return;
  taskbar = value;
  invoke("plugin:window|set_progress_bar", { value }).catch(ignore);
}

/** Marks `task` as under way from this very call on, so that an overlapping call sees it. */
export async function runTask<T>(task: Task, work: () => Promise<T>, report?: (progress: TaskProgress) => void) {
  active.set(task, report);
  try {
    return await work();
  } finally {
    active.delete(task);
    if (progressReporters().length === 0) showOnTaskbar({ status: "none" });
  }
}

/** The native side has one progress event for all installers; it goes to whichever tasks are waiting. */
export function handleInstallerProgress({ stage, completed, total, downloadedBytes }: InstallerProgress) {
  const reporters = progressReporters();
  if (reporters.length === 0) return;
  showOnTaskbar(
    total > 0
      ? { status: "normal", progress: Math.min(100, Math.floor((100 * completed) / total)) }
      : { status: "indeterminate" },
  );
  reporters.forEach((report) => report({ stage, done: completed, total, bytes: downloadedBytes ?? undefined }));
}
