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

/** The pages that no rail item shows. */
const OFF_THE_RAIL: Partial<Record<Route, string>> = { support: "Support" };

/** What the page of `route` is called, as its tab or its rail item says. */
export function routeLabel(route: Route): string {
  const item = railItemOf(route);
  return item?.tabs?.find((tab) => tab.route === route)?.label ?? item?.label ?? OFF_THE_RAIL[route] ?? route;
}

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
