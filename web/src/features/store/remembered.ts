/** What the store remembers on this computer. */
import { createStore } from "zustand";
import { localStore } from "@/lib";

const WISHLIST_KEY = "orvel.wishlist";
const MAX_WISHES = 200;
const RECENT_KEY = "orvel.recentItems";
const MAX_RECENT = 8;

function readIds(key: string): string[] {
  const stored = localStore.getJson(key);
  return Array.isArray(stored) ? stored.filter((id) => typeof id === "string") : [];
}

interface Wishlist {
  /** Oldest first. */
  ids: string[];
  /** Answers whether the id is now on the list. */
  toggle(id: string): boolean;
}

export const wishlistStore = createStore<Wishlist>()((set, get) => ({
  ids: readIds(WISHLIST_KEY),
  toggle(id) {
    const before = get().ids;
    const ids = before.includes(id) ? before.filter((other) => other !== id) : [...before, id].slice(-MAX_WISHES);
    set({ ids });
    localStore.setJson(WISHLIST_KEY, ids);
    return ids.includes(id);
  },
}));

/** Most recent first. */
export const recentlyViewedIds = () => readIds(RECENT_KEY);

export function noteViewed(id: string) {
  localStore.setJson(RECENT_KEY, [...new Set([id, ...recentlyViewedIds()])].slice(0, MAX_RECENT));
}
