/** The pages' view of the running games. */
import { createEmitter } from "@/lib";
import { invoke } from "../invoke";
import type { GameExit, GameState } from "../types";

export const gameStates = createEmitter<GameState>();

/** Instance ids by process id. */
const running = new Map<number, string>();

/** An exit can overtake the answer that names its process; such a process must not be recorded afterwards. */
const exitedPids = new Set<number>();

export const runningCount = () => running.size;

export const runningGames = (): ReadonlyMap<number, string> => running;

export function announceGameState(exit: Partial<GameState> = {}) {
  gameStates.emit({ ...exit, running: running.size > 0, count: running.size });
}

export function recordRunning(pid: number, instanceId: string) {
  if (!exitedPids.has(pid)) running.set(pid, instanceId);
}

/** Called before a game starts, since the system may give it the id of a process that has ended. */
export function forgetExits() {
  exitedPids.clear();
}

/** Also finds the games that were started before the page was last loaded. */
export async function refreshRunning(): Promise<ReadonlyMap<number, string>> {
  for (const [pid, instanceId] of await invoke("running_instances")) recordRunning(pid, instanceId);
  return running;
}

export function handleGameExit({ pid, code, log, recap, version }: GameExit) {
  exitedPids.add(pid);
  running.delete(pid);
  announceGameState({ code: code ?? null, log, recap, version });
}

export async function killGames(): Promise<void> {
  const pids = [...(await refreshRunning()).keys()];
  if (pids.length === 0) throw new Error("No Minecraft process is running.");
  await Promise.all(pids.map((pid) => invoke("kill_game", { pid })));
}
