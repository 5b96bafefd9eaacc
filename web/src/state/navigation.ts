import type { StateCreator } from "zustand";

export const ROUTES = [
  "home",
  "versions",
  "mods",
  "shots",
  "friends",
  "servers",
  "locker",
  "store",
  "settings",
  "support",
] as const;

export type Route = (typeof ROUTES)[number];

export function isRoute(value: unknown): value is Route {
  return ROUTES.includes(value as Route);
}

const MAX_STEPS = 50;

export interface NavigationState {
  route: Route;
  /** Most recent last. */
  navBack: Route[];
  /** Next first. */
  navFwd: Route[];
  go(route: Route): void;
  goBack(): void;
  goForward(): void;
}

export const createNavigation: StateCreator<NavigationState> = (set, get) => {
  const backWithCurrent = () => [...get().navBack, get().route].slice(-MAX_STEPS);
  return {
    route: "home",
    navBack: [],
    navFwd: [],
    go(route) {
      if (route !== get().route) set({ route, navBack: backWithCurrent(), navFwd: [] });
    },
    goBack() {
      const { route, navBack, navFwd } = get();
      const previous = navBack.at(-1);
      if (!previous) return;
      set({ route: previous, navBack: navBack.slice(0, -1), navFwd: [route, ...navFwd].slice(0, MAX_STEPS) });
    },
    goForward() {
      const [next, ...navFwd] = get().navFwd;
      if (next) set({ route: next, navBack: backWithCurrent(), navFwd });
    },
  };
};
