import { useEffect } from "react";
import { AccountPicker, SignInScreen, watchAccounts } from "@/features/accounts";
import { reportBlockedMods, reportGameExits } from "@/features/launch";
import { RadioAudio, radioPlayer, RemotePlayers } from "@/features/radio";
import { Toasts } from "@/features/toasts";
import { UpdateOverlay } from "@/features/updates";
import { unsubscribeAll } from "@/lib";
import { trackGamePhase, useLoad, useNavigationInput } from "@/state";
import { Emblem, Spinner } from "@/ui";
import { takeBoot } from "./boot";
import { Launcher } from "./Launcher";
import { useLiveConnection } from "./live/useLiveConnection";
import { usePagePresence } from "./presence";
import { TitleBar } from "./TitleBar";
import "./frame.css";

export function AppRoot() {
  const { data: booted, reload: bootAgain } = useLoad(takeBoot);
  useLiveConnection(booted?.screen === "ready", bootAgain);
  useNavigationInput();
  usePagePresence();
  useEffect(
    () =>
      unsubscribeAll(trackGamePhase(), reportGameExits(), reportBlockedMods(), watchAccounts(), radioPlayer.start()),
    [],
  );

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
      <RadioAudio />
      <RemotePlayers />
      <UpdateOverlay />
      <Toasts />
    </div>
  );
}
