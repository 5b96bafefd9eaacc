import { useEffect } from "react";
import { createStore, useStore } from "zustand";
import { orvel, type Settings } from "@/bridge";
import { ignore } from "@/lib";
import { toastError } from "./actions";

interface SettingsState {
  /** The document as the native side last answered it. */
  stored: Settings | null;
  /** Changes that are being saved, oldest first. */
  unsaved: Partial<Settings>[];
  shown: Settings | null;
}

export const settingsStore = createStore<SettingsState>(() => ({ stored: null, unsaved: [], shown: null }));

function update(change: Partial<SettingsState>) {
  const { stored, unsaved } = { ...settingsStore.getState(), ...change };
  settingsStore.setState({ stored, unsaved, shown: stored && Object.assign({}, stored, ...unsaved) });
}

orvel.settings.onSnapshot((stored) => {
  // The account watch reads the settings every few seconds; that must not render anything.
  if (JSON.stringify(stored) !== JSON.stringify(settingsStore.getState().stored)) update({ stored });
});

/** Shows the change at once and saves it. A failure takes it back, is toasted and answers false. */
export async function saveSettings(patch: Partial<Settings>, failure = "Couldn't save"): Promise<boolean> {
  update({ unsaved: [...settingsStore.getState().unsaved, patch] });
  const saved = await orvel.settings.set(patch).catch(toastError(failure));
  update({ unsaved: settingsStore.getState().unsaved.filter((other) => other !== patch) });
  return saved !== undefined;
}

/** The settings, or null until they have been read. Follows every write that goes through the bridge. */
export function useSettings(): Settings | null {
  useEffect(() => {
    if (!settingsStore.getState().stored) orvel.settings.get().catch(ignore);
  }, []);
  return useStore(settingsStore, (state) => state.shown);
}
