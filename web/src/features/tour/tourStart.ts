import { useEffect, useEffectEvent } from "react";
import { isSetupDone } from "@/features/setup";
import { localStore } from "@/lib";
import { settingsStore } from "@/state";
import { tourSelector } from "./steps";

declare global {
  interface Window {
    /** Set by automated runs of the interface, which the tour must not cover. */
    __orvelAutomated?: boolean;
  }
}

const DONE_KEY = "orvel.tourDone";
const CHECK_EVERY_MS = 1000;
const MAX_CHECKS = 120;
const IN_THE_WAY = "[role='dialog'], .modal, .update-overlay";

export function finishTour() {
  localStore.set(DONE_KEY, "1");
}

/** Whether the Home page is up with nothing over it. The first-run setup comes first, however long it takes to open. */
function isReadyForTour(): boolean {
  const settings = settingsStore.getState().shown;
  const homeIsFree =
    document.querySelector(tourSelector("launch")) !== null && document.querySelector(IN_THE_WAY) === null;
  return settings !== null && isSetupDone(settings) && homeIsFree;
}

/** Starts the tour once, for a player who has neither finished nor skipped it, when nothing else is on screen. */
export function useAutomaticStart(start: () => void) {
  const begin = useEffectEvent(start);
  useEffect(() => {
    let checks = 0;
    const timer = setInterval(() => {
      checks++;
      // Read each time: another window of the same page data may finish the tour meanwhile.
      const unwanted = window.__orvelAutomated || localStore.get(DONE_KEY) === "1";
      const ready = !unwanted && isReadyForTour();
      if (ready) begin();
      if (ready || unwanted || checks >= MAX_CHECKS) clearInterval(timer);
    }, CHECK_EVERY_MS);
    return () => clearInterval(timer);
  }, []);
}
