import { useEffect, useEffectEvent } from "react";
import type { Cosmetic } from "@/service";
import { appStore, useApp } from "@/state";

/** Takes the request to show a cosmetic, such as the command palette's, and calls `show` if it is among `items`. */
export function useRequestedCosmetic(items: Cosmetic[], show: (item: Cosmetic) => void) {
  const requested = useApp((state) => state.openCosmetic);
  const take = useEffectEvent(() => {
    const item = items.find(({ id }) => id === requested);
    if (item) show(item);
    appStore.setState({ openCosmetic: null });
  });
  useEffect(() => {
    if (requested !== null) take();
  }, [requested]);
}
