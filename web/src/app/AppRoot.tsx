import { useEffect } from "react";
import { AccountPicker, SignInScreen, watchAccounts } from "@/features/accounts";
import { reportBlockedMods, reportGameExits } from "@/features/launch";
import { Toasts } from "@/features/toasts";
import { UpdateOverlay } from "@/features/updates";
import { unsubscribeAll } from "@/lib";
import { trackGamePhase, useLoad, useNavigationInput } from "@/state";
import { Emblem, mountedAfterPaint, Spinner, usePaintedSince } from "@/ui";
import { takeBoot } from "./boot";
import { Launcher } from "./Launcher";
import { useLiveConnection } from "./live/useLiveConnection";
import { usePagePresence } from "./presence";
import { TitleBar } from "./TitleBar";
import "./frame.css";

/** What only listens or plays starts once `settled`, so that it leaves the start to the first screen. */
function useLateListeners(settled: boolean) {
  useEffect(() => {
    if (!settled) return;
    return unsubscribeAll(reportGameExits(), reportBlockedMods(), watchAccounts());
  }, [settled]);
}

/** The radio, in a module of its own that loads once the first screen after the loading one has been painted. */
const RadioBackground = mountedAfterPaint(async () => (await import("@/features/radio/RadioAudio")).RadioBackground);

export function AppRoot() {
  const { data: booted, reload: bootAgain } = useLoad(takeBoot);
  // Once the first screen after the loading one has been painted.
  const settled = usePaintedSince(booted !== undefined);
  useLiveConnection(booted?.screen === "ready", bootAgain);
  useNavigationInput();
  usePagePresence();
  // Home shows a game that is running already from its first frame.
  useEffect(trackGamePhase, []);
  useLateListeners(settled);

  return (
    <div className="app">
      <TitleBar signedIn={booted?.screen === "ready"} />
      {!booted && (
        <div className="app-loading">
          <Emblem size={72} />
          <Spinner />
        </div>
      )}
      {booted?.screen === "pick" && <AccountPicker />}
      {booted?.screen === "login" && <SignInScreen initialError={booted.error} />}
      {booted?.screen === "ready" && <Launcher />}
      <UpdateOverlay />
      {booted && <RadioBackground />}
      {settled && <Toasts />}
    </div>
  );
}
