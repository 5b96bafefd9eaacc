import { useEffect } from "react";
import { appStore } from "./appStore";
import { useLoad, type Loaded, type LoadOptions } from "./useLoad";

/** `useLoad` for what playing changes: loads again whenever a launch or the last game has ended. */
export function useLoadAfterGames<T>(load: () => Promise<T>, options?: LoadOptions): Loaded<T> {
  const loaded = useLoad(load, options);
  const { reload } = loaded;
  useEffect(
    () =>
      appStore.subscribe(({ game }, previous) => {
        if (game.phase !== previous.game.phase && game.phase !== "preparing") void reload();
      }),
    [reload],
  );
  return loaded;
}
