/** The order of the server list. */
import type { OnlineServer } from "@/bridge";
import type { ListedServer } from "@/service";

export type Status = OnlineServer | { online: false };
/** By address; a server that has not answered yet is missing. */
export type Statuses = ReadonlyMap<string, Status>;

export const ALL_REGIONS = "All";
export type Sort = "players" | "ping" | "name";

const UNMEASURED_PING = 9999;
const OFFLINE_PING = 99999;

export const ifOnline = (status?: Status) => (status?.online ? status : undefined);

interface Arrangement {
  region: string;
  sort: Sort;
  favorites: string[];
  statuses: Statuses;
}

export function arrangeServers(servers: ListedServer[], { region, sort, favorites, statuses }: Arrangement) {
  const isFavorite = ({ address }: ListedServer) => Number(favorites.includes(address));
  const playersOf = ({ address }: ListedServer) => ifOnline(statuses.get(address))?.players ?? -1;
  function pingOf({ address }: ListedServer) {
    const online = ifOnline(statuses.get(address));
    return online ? (online.ping ?? UNMEASURED_PING) : OFFLINE_PING;
  }
  const orders: Record<Sort, (a: ListedServer, b: ListedServer) => number> = {
    players: (a, b) => playersOf(b) - playersOf(a),
    ping: (a, b) => pingOf(a) - pingOf(b),
    name: (a, b) => a.name.localeCompare(b.name, document.documentElement.lang || "en"),
  };
  return servers
    .filter((server) => region === ALL_REGIONS || server.region.includes(region))
    .toSorted((a, b) => isFavorite(b) - isFavorite(a) || orders[sort](a, b));
}

export function playersTotal(servers: ListedServer[], statuses: Statuses): number {
  return servers.reduce((total, { address }) => total + (ifOnline(statuses.get(address))?.players ?? 0), 0);
}
