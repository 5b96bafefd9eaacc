import { orvel, type ModSearchItem, type PacksAddResult, type ResourcePackEntry } from "@/bridge";
import { toastRemoved, useContentAction } from "@/shared/content";
import { formatCount } from "@/service";
import { toast, useLoad } from "@/state";

const HOW_TO_USE = "Turn it on in Minecraft under Options, Resource Packs.";

function reportAdded({ added, rejected }: PacksAddResult) {
  const [first] = added;
  if (first !== undefined) {
    const title =
      added.length > 1 ? `${formatCount(added.length)} resource packs added` : `${first.replace(/\.zip$/i, "")} added`;
    toast(title, HOW_TO_USE);
  }
  if (rejected.length > 0) {
    const names = rejected.join(", ");
    toast(
      "Some files were skipped",
      rejected.length === 1
        ? `${names} isn't a resource pack (.zip with pack.mcmeta).`
        : `${names} aren't resource packs (.zip with pack.mcmeta).`,
      "error",
    );
  }
}

export type ResourcePacks = ReturnType<typeof useResourcePacks>;

export function useResourcePacks(version: string) {
  const packs = useLoad(() => orvel.packs.list(version), {
    key: version,
    failure: "Couldn't read your resource packs",
  });
  const { perform, isBusy } = useContentAction();

  function showAdded(result: PacksAddResult | null) {
    if (!result) return;
    packs.setData(result.packs);
    reportAdded(result);
  }

  const install = ({ project, title }: ModSearchItem) =>
    perform(project, async () => {
      await orvel.mods.installPack(version, project);
      await packs.reload();
      toast(`${title} added`, HOW_TO_USE);
    });

  const remove = ({ file, name }: ResourcePackEntry) =>
    perform(file, async () => {
      packs.setData(await orvel.packs.remove(version, file));
      toastRemoved(name);
    });

  return {
    list: packs.data,
    isBusy,
    pick: () => perform("add", () => orvel.packs.pick(version).then(showAdded)),
    addDropped: (files: File[]) => perform("add", () => orvel.packs.addDropped(version, files).then(showAdded)),
    install,
    remove,
  };
}
