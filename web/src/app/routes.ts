import { lazy, type ComponentType } from "react";
import { HomePage } from "@/features/home";
import type { Route } from "@/state";

/**
 * The page of each route. Only Home is in the main script; the others are loaded on first use:
 * `lazy(async () => ({ default: (await import("@/features/mods/ModsPage")).ModsPage }))`.
 */
export const PAGES: Partial<Record<Route, ComponentType>> = {
  home: HomePage,
  versions: lazy(async () => ({ default: (await import("@/features/versions/VersionsPage")).VersionsPage })),
  mods: lazy(async () => ({ default: (await import("@/features/mods/ModsPage")).ModsPage })),
  locker: lazy(async () => ({ default: (await import("@/features/locker/LockerPage")).LockerPage })),
  store: lazy(async () => ({ default: (await import("@/features/store/StorePage")).StorePage })),
  friends: lazy(async () => ({ default: (await import("@/features/friends/FriendsPage")).FriendsPage })),
  shots: lazy(async () => ({ default: (await import("@/features/screenshots/ScreenshotsPage")).ScreenshotsPage })),
  servers: lazy(async () => ({ default: (await import("@/features/servers/ServersPage")).ServersPage })),
  settings: lazy(async () => ({ default: (await import("@/features/settings/SettingsPage")).SettingsPage })),
  support: lazy(async () => ({ default: (await import("@/features/support/SupportPage")).SupportPage })),
};
