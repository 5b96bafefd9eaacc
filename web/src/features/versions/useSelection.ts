import { useState } from "react";
import type { VersionEntry } from "@/bridge";
import { entryKind } from "@/lib";
import { appStore, useApp } from "@/state";
import { entryOf, familiesOf, holds, type Family, type Kind } from "./families";

/** The tab, family and entry on show. Until the player picks a tab, they follow the selected version. */
export function useSelection(catalogue: VersionEntry[]) {
  const version = useApp((state) => state.version);
  const [chosenKind, chooseKind] = useState<Kind>();
  const { setVersion } = appStore.getState();

  const selected = catalogue.find(({ id }) => id === version) ?? catalogue[0];
  const kind = chosenKind ?? (selected ? entryKind(selected) : "orvel");
  const families = familiesOf(catalogue, kind);
  const family = families.find((listed) => holds(listed, version)) ?? families[0];

  /** Stays on the tab, also for a version that is of another kind. */
  function chooseEntry({ id }: VersionEntry) {
    chooseKind(kind);
    if (id !== version) setVersion(id);
  }

  return {
    version,
    kind,
    families,
    family,
    chooseKind,
    chooseEntry,
    chooseFamily: (chosen: Family) => chooseEntry(entryOf(chosen, version)),
    /** Selects a version and shows it on its own tab. */
    reveal(id: string) {
      chooseKind(undefined);
      setVersion(id);
    },
  };
}
