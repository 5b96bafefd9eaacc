import { useEffect } from "react";
import { modBaseName, type ModEntry } from "@/bridge";
import { appStore, useApp } from "@/state";
import { revealElement } from "@/ui";

/** The profile of the mod that was asked for, such as by the command palette. */
export function useRequestedProfile(show: (version: string) => void) {
  const requested = useApp((state) => state.openMod);
  useEffect(() => {
    if (requested) show(requested.version);
  }, [requested, show]);
}

function findRow(file: string): HTMLElement | undefined {
  const rows = document.querySelectorAll<HTMLElement>(".content-row[data-item]");
  return [...rows].find((row) => modBaseName(row.dataset.item ?? "") === modBaseName(file));
}

/** Shows the mod that was asked for once the profile's list is there, after clearing a filter that could hide it. */
export function useRequestedMod(
  version: string,
  mods: ModEntry[] | undefined,
  filter: string,
  clearFilter: () => void,
) {
  const requested = useApp((state) => state.openMod);
  useEffect(() => {
    if (!requested || requested.version !== version || !mods) return;
    if (filter) {
      clearFilter();
      return;
    }
    const row = findRow(requested.file);
    if (row) revealElement(row);
    appStore.setState({ openMod: null });
  }, [requested, version, mods, filter, clearFilter]);
}
