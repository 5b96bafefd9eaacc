import { logFailure } from "@/lib";
import { readSelection } from "../groups/accounts";
import { turnOffBlockedMods } from "../groups/modPolicy";
import { invoke } from "../invoke";
import { prepareVersion, type PreparedVersion } from "./prepare";
import { announceGameState, forgetExits, recordRunning, refreshRunning, runningGames } from "./running";
import { isBusy, launchProgress, runTask } from "./tasks";

export const MAX_RUNNING_GAMES = 4;

function refuseRunningProfile(instanceId: string, running: ReadonlyMap<number, string>) {
  if ([...running.values()].includes(instanceId)) {
    throw new Error("That Minecraft profile is already running. Choose another profile.");
  }
}

async function requireFreeSlot(instanceId: string) {
  const running = await refreshRunning();
  if (running.size >= MAX_RUNNING_GAMES) throw new Error("You already have four games open.");
  refuseRunningProfile(instanceId, running);
}

async function isBeingBisected(instanceId: string): Promise<boolean> {
  const bisect = await invoke("bisect_status");
  return bisect?.version === instanceId && !bisect.failed && !bisect.culprit;
}

/** Best effort: neither a missing shader mod nor an unreachable policy keeps the player from playing. */
async function prepareMods({ instanceId, loader }: PreparedVersion) {
  // New mods would spoil the set that a bisection is testing.
  const bisecting = await isBeingBisected(instanceId);
  if (!bisecting && (loader === "orvel" || loader === "fabric")) {
    await invoke("shaders_auto_install", { version: instanceId }).catch(
      logFailure("Could not install shader dependencies:"),
    );
  }
  if (loader === "orvel") {
    await turnOffBlockedMods(instanceId).catch(logFailure("Could not enforce the Orvel mod policy:"));
  }
}

async function launch(instanceId: string, server: string | null, wantedAccountId?: string | null) {
  await requireFreeSlot(instanceId);
  const selection = await readSelection();
  const accountId = wantedAccountId ?? selection.accountId;
  if (!accountId) throw new Error("Select an account before launching Minecraft.");
  announceGameState();

  const prepared = await prepareVersion(instanceId, selection.settings, accountId);
  // A refresh while the files were prepared may have found the profile running.
  refuseRunningProfile(prepared.instanceId, runningGames());
  await prepareMods(prepared);

  launchProgress.emit({ stage: "Starting Minecraft" });
  forgetExits();
  const { minecraftVersion: version, loader } = prepared;
  const { pid } = await invoke("launch_game", { version, accountId, loader, instanceId, server });
  recordRunning(pid, instanceId);
  announceGameState();
}

/** Installs what the profile lacks and starts it, as the selected account unless another is given. */
export async function launchGame(id: string, server?: string | null, accountId?: string | null): Promise<true> {
  if (isBusy()) throw new Error("Wait for the current maintenance task to finish.");
  await runTask("launch", () => launch(id, server ?? null, accountId), launchProgress.emit);
  return true;
}
