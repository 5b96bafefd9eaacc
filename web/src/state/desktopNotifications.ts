/** Notifications outside the window, and the player's choices about them. */
import { orvel } from "@/bridge";
import { translate } from "@/i18n";
import { ignore, isObject, isStreamerMode, localStore } from "@/lib";
import { appStore } from "./appStore";
import type { Route } from "./navigation";

export const NOTIFY_KINDS = [
  { kind: "messages", label: "Messages" },
  { kind: "friends", label: "Friend requests & parties" },
  { kind: "support", label: "Support replies" },
  { kind: "news", label: "Announcements" },
] as const;

export type NotifyKind = (typeof NOTIFY_KINDS)[number]["kind"];
export type NotifyKinds = Record<NotifyKind, boolean>;

const KINDS_KEY = "orvel.notifyKinds";
const ALL_KINDS: NotifyKinds = { messages: true, friends: true, support: true, news: true };
/** The game shows these by itself. */
const KINDS_SHOWN_IN_GAME: NotifyKind[] = ["messages", "friends"];

function storedSwitch(key: string) {
  return { get: () => localStore.getFlag(key, true), set: (on: boolean) => localStore.setFlag(key, on) };
}

function storedKinds(): NotifyKinds {
  const stored = localStore.getJson(KINDS_KEY);
  return { ...ALL_KINDS, ...(isObject(stored) && stored) };
}

/** Everything is on until the player turns it off. */
export const notifyPreferences = {
  desktop: storedSwitch("orvel.desktopNotifications"),
  /** Whether a message's text is shown, or only who wrote. */
  previews: storedSwitch("orvel.notifyPreviews"),
  /** Whether messages and friend alerts stay off the desktop while a game runs. */
  inGameOnly: storedSwitch("orvel.notifyInGameOnly"),
  kinds: { get: storedKinds, set: (kinds: NotifyKinds) => localStore.setJson(KINDS_KEY, kinds) },
};

function isKindWanted(kind: NotifyKind): boolean {
  const leftToGame = appStore.getState().game.phase === "running" && notifyPreferences.inGameOnly.get();
  return storedKinds()[kind] && !(leftToGame && KINDS_SHOWN_IN_GAME.includes(kind));
}

function mayNotify(kind?: NotifyKind): boolean {
  if (document.hasFocus() || isStreamerMode() || appStore.getState().dnd) return false;
  return notifyPreferences.desktop.get() && (!kind || isKindWanted(kind));
}

/** Tells a player who is not looking at the launcher, if they want to be told. Never fails. */
export function notifyDesktop(title: string, body: string | null | undefined, route: Route, kind?: NotifyKind) {
  if (!mayNotify(kind)) return;
  const notice = { title: translate(title), body: translate(body ?? ""), route, flash: kind === "messages" };
  orvel.notify.show(notice).catch(ignore);
}
