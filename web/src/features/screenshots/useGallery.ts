import { useCallback, useEffect, useState } from "react";
import { orvel, type Screenshot } from "@/bridge";
import { useAction, useLoad } from "@/state";
import { renameShot, trashShots } from "./actions";
import { shownShots, type View } from "./gallery";
import { keepThumbnailsOf } from "./thumbnails";

/** The state of the Screenshots page. */
export function useGallery() {
  const { data: shots, reload, setData } = useLoad(orvel.shots.list, { failure: "Couldn't read your screenshots" });
  const [chosenView, setView] = useState<View>({ version: null, search: "", sort: "new" });
  const [openId, open] = useState<string>();
  /** Undefined outside select mode. */
  const [selection, select] = useState<ReadonlySet<string>>();
  const { run, isBusy } = useAction();
  useEffect(() => shots && keepThumbnailsOf(shots), [shots]);

  // A version's chip goes away with its last screenshot, and so must its filter.
  const versionLeft = shots?.some(({ version }) => version === chosenView.version);
  const view = versionLeft ? chosenView : { ...chosenView, version: null };
  const shown = shownShots(shots ?? [], view);

  const toggle = useCallback((id: string) => {
    select((before) => {
      const after = new Set(before);
      if (!after.delete(id)) after.add(id);
      return after;
    });
  }, []);

  function changeView(change: Partial<View>) {
    setView({ ...view, ...change });
    open(undefined);
  }

  function rename(shot: Screenshot, name: string) {
    void run("Couldn't rename it", async () => {
      const renamed = await renameShot(shot, name, shots ?? []);
      setData(renamed.shots);
      open((current) => (current === shot.id ? renamed.id : current));
    });
  }

  function trash(ids: string[]) {
    if (ids.length === 0 || isBusy("trash")) return;
    async function work() {
      await trashShots(ids);
      select(undefined);
      open(undefined);
    }
    void run("Couldn't delete it", () => work().finally(reload), "trash");
  }

  return {
    shots,
    shown,
    view,
    changeView,
    openId,
    open,
    selection,
    select,
    toggle,
    rename,
    trash,
    deleting: isBusy("trash"),
  };
}

export type Gallery = ReturnType<typeof useGallery>;
