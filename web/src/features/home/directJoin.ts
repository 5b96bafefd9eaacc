import { useState } from "react";
import { localStore } from "@/lib";
import { useApp } from "@/state";

const DIRECT_JOIN_KEY = "orvel.directJoin";

/** The versions that the official server lets in. */
const DIRECT_JOIN_VERSIONS = /^(1\.8(\.[1-9])?|1\.7\.10|1\.12\.2)$/;

/** The choice to join the official server as the game starts. `server` is missing where that is not possible. */
export function useDirectJoin(version: string) {
  const official = useApp((state) => state.bootstrap?.servers?.find((server) => server.official));
  const [on, setOn] = useState(() => localStore.getFlag(DIRECT_JOIN_KEY));
  return {
    server: DIRECT_JOIN_VERSIONS.test(version) ? official : undefined,
    on,
    toggle() {
      localStore.setFlag(DIRECT_JOIN_KEY, !on);
      setOn(!on);
    },
  };
}
