import { orvel, type WorldBackup, type WorldEntry } from "@/bridge";
import { useContentAction } from "@/shared/content";
import { toast, useLoad, useLoadAfterGames } from "@/state";

export type Worlds = ReturnType<typeof useWorlds>;

export function useWorlds(version: string) {
  const worlds = useLoadAfterGames(() => orvel.worlds.list(version), {
    key: version,
    failure: "Couldn't read your worlds",
  });
  const backups = useLoad(() => orvel.worlds.backups(version), { key: version });
  const { perform, isBusy } = useContentAction();

  const backUp = ({ folder, name }: WorldEntry) =>
    perform(folder, async () => {
      backups.setData(await orvel.worlds.backup(version, folder));
      toast(`${name} backed up`, "Restore it any time from the list below.");
    });

  const restore = ({ file }: WorldBackup) =>
    perform(file, async () => {
      const result = await orvel.worlds.restore(version, file);
      worlds.setData(result.worlds);
      toast("Backup restored", `It's a new world called “${result.restoredAs}”, so nothing was overwritten.`);
    });

  const deleteBackup = ({ file }: WorldBackup) =>
    perform(file, async () => backups.setData(await orvel.worlds.deleteBackup(version, file)));

  return { list: worlds.data, backups: backups.data ?? [], isBusy, backUp, restore, deleteBackup };
}
