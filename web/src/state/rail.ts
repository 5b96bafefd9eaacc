import { appStore } from "./appStore";
import type { Route } from "./navigation";

export interface RailItem {
  id: Route;
  label: string;
  tabs?: { route: Route; label: string }[];
}

/** In display order; Ctrl with an item's position opens it. */
export const RAIL_ITEMS: RailItem[] = [
  { id: "home", label: "Home" },
  {
    id: "versions",
    label: "Game",
    tabs: [
      { route: "versions", label: "Versions" },
      { route: "mods", label: "Mods" },
      { route: "shots", label: "Screenshots" },
    ],
  },
  { id: "friends", label: "Friends" },
  { id: "servers", label: "Servers" },
  {
    id: "locker",
    label: "Cosmetics",
    tabs: [
      { route: "locker", label: "Locker" },
      { route: "store", label: "Store" },
    ],
  },
  { id: "settings", label: "Settings" },
];

/** The item that is highlighted while `route` is shown. */
export function railItemOf(route: Route): RailItem | undefined {
  return RAIL_ITEMS.find(({ id, tabs }) => id === route || tabs?.some((tab) => tab.route === route));
}

const lastShown = new Map<RailItem | undefined, Route>();
appStore.subscribe(({ route }) => lastShown.set(railItemOf(route), route));

/** Opens the item on the tab that it last showed. */
export function openRailItem(item: RailItem) {
  appStore.getState().go(lastShown.get(item) ?? item.id);
}
