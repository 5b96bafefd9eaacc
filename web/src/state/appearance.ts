/** The player's choice of scale and motion. */
import { useSyncExternalStore } from "react";
import { orvel } from "@/bridge";
import { emitPageEvent, isObject, isPageActive, isPlayerAway, localStore, logFailure, onPageEvent } from "@/lib";

export const SCALES = [0.9, 1, 1.1, 1.25];

const APPEARANCE_KEY = "orvel.appearance";
const REDUCE_MOTION_CLASS = "reduce-motion";

export interface Appearance {
  scale: number;
  reduceMotion: boolean;
}

export function storedAppearance(): Appearance {
  const stored = localStore.getJson(APPEARANCE_KEY);
  if (!isObject(stored)) return { scale: 1, reduceMotion: false };
  return { scale: SCALES.find((scale) => scale === stored.scale) ?? 1, reduceMotion: stored.reduceMotion === true };
}

export function applyAppearance({ scale, reduceMotion }: Appearance) {
  // The view's own zoom: under CSS zoom, the engine reports wrong rectangles.
  orvel.window.setZoom(scale).catch(logFailure("Could not apply the interface scale:"));
  document.documentElement.classList.toggle(REDUCE_MOTION_CLASS, reduceMotion);
  emitPageEvent("orvel:activity");
}

export function saveAppearance(appearance: Appearance) {
  localStore.setJson(APPEARANCE_KEY, appearance);
  applyAppearance(appearance);
}

/** Whether the player, or the system for them, asked for no motion that is not their own doing. */
export function isMotionReduced(): boolean {
  const reducedByPlayer = document.documentElement.classList.contains(REDUCE_MOTION_CLASS);
  const reducedBySystem = window.matchMedia?.("(prefers-reduced-motion: reduce)").matches === true;
  return reducedByPlayer || reducedBySystem;
}

/** For decoration that CSS cannot stop: false while the page is idle, the player is away or motion is reduced. */
export function isMotionAllowed(): boolean {
  return isPageActive() && !isPlayerAway() && !isMotionReduced();
}

const onActivity = (listener: () => void) => onPageEvent("orvel:activity", listener);

/** `isMotionAllowed`, followed as it changes. */
export function useMotionAllowed(): boolean {
  return useSyncExternalStore(onActivity, isMotionAllowed);
}

/** `isMotionReduced`, followed as it changes. */
export function useMotionReduced(): boolean {
  return useSyncExternalStore(onActivity, isMotionReduced);
}
