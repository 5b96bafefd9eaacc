import { useEffect } from "react";
import { usePageEvent } from "@/lib";
import { serviceApi } from "@/service";
import { useLoad } from "@/state";

/** The player's linked accounts, fresh whenever the window comes back, since linking finishes in the browser. */
export function useConnections() {
  const connections = useLoad(serviceApi.connections);
  const { reload } = connections;
  usePageEvent("orvel:connections", () => void reload());
  useEffect(() => {
    const onFocus = () => void reload();
    window.addEventListener("focus", onFocus);
    return () => window.removeEventListener("focus", onFocus);
  }, [reload]);
  return connections;
}
