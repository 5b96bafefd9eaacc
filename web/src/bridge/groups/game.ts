import { isObject, minecraftVersionOf } from "@/lib";
import { loadCatalogue } from "../game/catalogue";
import { launchGame } from "../game/launch";
import { installVersion, repairVersion } from "../game/maintenance";
import { gameStates, killGames, refreshRunning, runningCount } from "../game/running";
import { installProgress, launchProgress, repairProgress } from "../game/tasks";
import { apiRequest, invoke } from "../invoke";
import type { ClientChannel } from "../types";
import { settings } from "./settings";

const CLIENT_CHANNELS: ClientChannel[] = ["stable", "beta", "dev"];

async function requireChannelAccess(channel: ClientChannel) {
  const { ok, body } = await apiRequest("POST", "/api/v1/client/channel", { channel });
  if (ok) return;
  throw new Error(
    isObject(body) && typeof body.message === "string" ? body.message : "You can't use that update channel.",
  );
}

async function setChannel(channel: ClientChannel): Promise<ClientChannel> {
  if (!CLIENT_CHANNELS.includes(channel)) throw new Error("Choose a supported Orvel client update channel.");
  if (channel !== "stable") await requireChannelAccess(channel);
  await settings.set({ clientChannel: channel });
  return channel;
}

async function setDevChannel(on: boolean): Promise<boolean> {
  const leavesDev = !on && (await settings.get()).clientChannel === "dev";
  await settings.set(leavesDev ? { devChannel: on, clientChannel: "stable" } : { devChannel: on });
  return on;
}

export const versions = {
  list: loadCatalogue,
  size: (version: string) => invoke("version_disk_size", { version }),
  install: installVersion,
  cancel: () => invoke("cancel_downloads"),
  remove: (id: string, withData: boolean) =>
    invoke("remove_version", { version: id, minecraftVersion: minecraftVersionOf(id), withData }),
  openFolder: (version: string) => invoke("open_version_folder", { version }),
  setChannel,
  setDevChannel,
  onProgress: installProgress.on,
};

export const game = {
  versions: loadCatalogue,
  log: () => invoke("game_log"),
  repair: repairVersion,
  /** Pages start games through `startGame` of `@/state`, which also keeps the store's phase. */
  launch: launchGame,
  kill: killGames,
  running: async () => (await refreshRunning()).size > 0,
  /** The number of games known to run, without asking the native side. */
  count: runningCount,
  onRepair: repairProgress.on,
  onProgress: launchProgress.on,
  onState: gameStates.on,
};
