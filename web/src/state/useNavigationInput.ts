import { useEffect } from "react";
import { isTyping } from "@/lib";
import { go, toast } from "./actions";
import { appStore } from "./appStore";
import { openRailItem, RAIL_ITEMS } from "./rail";

const MOUSE_BACK = 3;
const MOUSE_FORWARD = 4;

export async function refreshEverything() {
  const { refreshUser, refreshCatalog, refreshLocker, refreshBootstrap } = appStore.getState();
  try {
    await Promise.all([refreshUser(), refreshCatalog(), refreshLocker(), refreshBootstrap()]);
    toast("Refreshed", "Your coins, cosmetics and news are up to date.");
  } catch {
    toast("Couldn't refresh", "Check your connection and try again.", "error");
  }
}

function actionForKey({ key, altKey, ctrlKey, metaKey, shiftKey, target }: KeyboardEvent): (() => unknown) | undefined {
  if (altKey) {
    if (ctrlKey || isTyping(target)) return undefined;
    const { goBack, goForward } = appStore.getState();
    return { ArrowLeft: goBack, ArrowRight: goForward }[key];
  }
  if (!ctrlKey && !metaKey) return undefined;
  if (key === ",") return () => go("settings");
  if (shiftKey) return undefined;
  if (key.toLowerCase() === "r") return refreshEverything;
  const item = RAIL_ITEMS[Number(key) - 1];
  return item && (() => openRailItem(item));
}

function handleKey(event: KeyboardEvent) {
  const action = actionForKey(event);
  if (!action) return;
  event.preventDefault();
  action();
}

function handleMouse({ button }: MouseEvent) {
  if (button === MOUSE_BACK) appStore.getState().goBack();
  if (button === MOUSE_FORWARD) appStore.getState().goForward();
}

/** The keys and mouse buttons that move between pages. Used once, by the app root. */
export function useNavigationInput() {
  useEffect(() => {
    window.addEventListener("keydown", handleKey);
    window.addEventListener("mouseup", handleMouse);
    return () => {
      window.removeEventListener("keydown", handleKey);
      window.removeEventListener("mouseup", handleMouse);
    };
  }, []);
}
