/** The rows of the shortcuts sheet. The launcher's are the keys that the app root and the overlays really handle. */
import { RAIL_ITEMS, type Route } from "@/state";

export interface ShortcutRow {
  keys: string[];
  description: string;
}

/** What each rail item holds, for the sheet; an item without a line here is described by its label. */
const RAIL_DESCRIPTIONS: Partial<Record<Route, string>> = {
  versions: "Game: versions, mods and screenshots",
  locker: "Cosmetics: locker and store",
};

const railRows = (): ShortcutRow[] =>
  RAIL_ITEMS.map((item, index) => ({
    keys: ["Ctrl", String(index + 1)],
    description: RAIL_DESCRIPTIONS[item.id] ?? item.label,
  }));

export const launcherShortcuts = (): ShortcutRow[] => [
  { keys: ["Ctrl", "K"], description: "Search pages, settings, mods, friends and servers" },
  ...railRows(),
  { keys: ["Ctrl", "R"], description: "Refresh coins, cosmetics and news" },
  { keys: ["Ctrl", ","], description: "Settings" },
  { keys: ["Alt", "←"], description: "Back" },
  { keys: ["Alt", "→"], description: "Forward" },
  { keys: ["Esc"], description: "Close any window" },
  { keys: ["?"], description: "This list" },
];

/** The in-game client's defaults, which the player can change there. */
export const GAME_SHORTCUTS: ShortcutRow[] = [
  { keys: ["Right Shift"], description: "Orvel menu" },
  { keys: ["U"], description: "Friends, party and calls" },
  { keys: ["Shift", "Tab"], description: "Friends (quick)" },
  { keys: ["B"], description: "Emote wheel" },
  { keys: ["N"], description: "Add a waypoint" },
  { keys: ["G"], description: "Ping your spot to your party" },
  { keys: ["C"], description: "Zoom" },
];
