import { useCallback, useEffect, useState } from "react";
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

/** The row the list keeps mounted for a mod that was asked for, and what shows it once it is in its place. */
export interface RequestedRow {
  /** The file of the mod being shown, or of the last one shown, whose row keeps its mark while scrolled away. */
  file?: string;
  /** Defined while the mod asked for waits to be shown. */
  reveal?(row: HTMLElement): void;
}

export function sameMod(file: string, other: string) {
  return modBaseName(file) === modBaseName(other);
}

/**
 * Shows the mod that was asked for once the profile's list is there, after clearing a filter that could hide it: the
 * list mounts its row, wherever it lies, and hands it to `reveal`.
 */
export function useRequestedMod(
  version: string,
  mods: ModEntry[] | undefined,
  filter: string,
  clearFilter: () => void,
): RequestedRow {
  const requested = useApp((state) => state.openMod);
  const [shown, setShown] = useState<string>();
  const waiting = requested && requested.version === version && mods && !filter ? requested.file : undefined;

  useEffect(() => {
    if (!requested || requested.version !== version || !mods) return;
    if (filter) clearFilter();
    else if (!mods.some(({ file }) => sameMod(file, requested.file))) appStore.setState({ openMod: null });
  }, [requested, version, mods, filter, clearFilter]);

  const reveal = useCallback(
    (row: HTMLElement) => {
      revealElement(row);
      setShown(waiting);
      appStore.setState({ openMod: null });
    },
    [waiting],
  );
  return waiting ? { file: waiting, reveal } : { file: shown };
}
