import { useEffect } from "react";
import { orvel } from "@/bridge";
import { ignore, useSubscription } from "@/lib";
import { go, isRoute, useApp } from "@/state";

function openFromDesktop(route: string) {
  if (isRoute(route) && route !== "versions") go(route);
}

/** Opens the page that a notification or the tray asks for, and keeps the taskbar's badge. */
export function DesktopGlue() {
  const waiting = useApp((state) => state.friendsBadge);
  useSubscription(orvel.notify.onOpen, openFromDesktop);
  useEffect(() => void orvel.notify.badge(waiting).catch(ignore), [waiting]);
  return null;
}
