import { appStore, type AppState } from "./appStore";
import { settingsStore } from "./settings";

/** Puts the shared stores back to how a fresh page finds them, with `state` laid over. */
export function resetStores(state: Partial<AppState> = {}) {
  appStore.setState({ ...appStore.getInitialState(), ...state }, true);
  settingsStore.setState(settingsStore.getInitialState(), true);
}

/** The toasts on screen, each as its title and body. */
export function shownToasts(): [title: string, body: string | undefined][] {
  return appStore.getState().toasts.map(({ title, body }) => [title, body]);
}
