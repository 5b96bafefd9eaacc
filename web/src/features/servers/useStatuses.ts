import { useState } from "react";
import { orvel } from "@/bridge";
import { SECOND, useInterval } from "@/lib";
import type { ListedServer } from "@/service";
import { useLoad } from "@/state";
import type { Status, Statuses } from "./listing";

const REFRESH_MS = 30 * SECOND;
const OFFLINE: Status = { online: false };

/** Pings the servers now, whenever the list changes, and every half minute. */
export function useStatuses(servers: ListedServer[]) {
  const [statuses, setStatuses] = useState<Statuses>(new Map());

  async function ping({ address }: ListedServer) {
    const status = await orvel.servers.ping(address).catch(() => OFFLINE);
    setStatuses((known) => new Map(known).set(address, status));
  }

  const addresses = servers.map(({ address }) => address).join(" ");
  const { reload, loading } = useLoad(() => Promise.all(servers.map(ping)), { key: addresses });
  useInterval(reload, REFRESH_MS);

  return { statuses, refresh: reload, refreshing: loading };
}
