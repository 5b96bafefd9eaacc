import { useEffect } from "react";
import { orvel } from "@/bridge";
import { ignore } from "@/lib";
import { useApp, type Route } from "@/state";

const ACTIVITIES: Record<Route, string> = {
  home: "Getting ready to play",
  versions: "Picking a version",
  friends: "Chatting with friends",
  servers: "Picking a server",
  store: "Browsing the store",
  locker: "Trying on cosmetics",
  mods: "Managing mods",
  shots: "Looking at screenshots",
  support: "Talking to support",
  settings: "Tweaking settings",
};

/** Keeps the player's Discord status in step with the page shown. */
export function usePagePresence() {
  const route = useApp((state) => state.route);
  useEffect(() => void orvel.presence.page(ACTIVITIES[route]).catch(ignore), [route]);
}
