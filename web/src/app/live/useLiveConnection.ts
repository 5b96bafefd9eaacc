import { useEffect } from "react";
import { connectRealtime } from "@/bridge";
import { startFriends } from "@/features/friends";
import { unsubscribeAll } from "@/lib";
import { appStore } from "@/state";
import { handleLiveEvent } from "./liveEvents";

const setOnline = (online: boolean) => appStore.setState({ online });

/** Stays connected to the realtime service while a player is signed in. */
export function useLiveConnection(signedIn: boolean, onSuspended: () => void) {
  useEffect(() => {
    if (!signedIn) return;
    const disconnect = connectRealtime(
      (message) => (message.type === "suspended" ? onSuspended() : handleLiveEvent(message)),
      setOnline,
    );
    return unsubscribeAll(disconnect, startFriends(), () => setOnline(false));
  }, [signedIn, onSuspended]);
}
