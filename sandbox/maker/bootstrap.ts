import type { ListedServer } from "../../web/src/service/areas/listedServer";
import { defineService } from "../core";
import { newsItems } from "./news";

export const WEBSITE = "https://orvel.example";

export interface Announcement {
  id: string;
  title: string;
  body: string;
  level: string;
}

export interface Maintenance {
  id: string;
  title: string;
  description: string;
  services: string[];
  startsAt: string;
  endsAt: string;
}

function server(id: string, name: string, region: string, tags: string[], description: string): ListedServer {
  return { id, name, address: `${id}.orvel.example`, region, tags, description };
}

const listedServers = (): ListedServer[] => [
  {
    ...server("play", "Orvel Network", "EU · NA", ["Duels", "Bed Wars"], "Ranked duels and weekend events."),
    official: true,
    bridge: true,
  },
  server("pinewood", "Pinewood SMP", "EU", ["Survival"], "A calm survival world with towns and trade."),
  server("skyhaven", "Skyhaven", "NA", ["Skyblock"], "Start on one block and build an empire."),
  server("arena", "Arena del Sol", "LATAM", ["PvP", "Practice"], "Practice fights around the clock."),
];

/** What the launcher asks for when it starts, and the service's own condition. */
export const bootstrap = defineService({
  state: () => ({
    websiteUrl: WEBSITE,
    online: 12_408,
    guestAccounts: true,
    offlineAuth: false,
    discordAppId: null as string | null,
    paymentProviders: ["fake"],
    servers: listedServers(),
    announcements: [] as Announcement[],
    maintenance: { current: null as Maintenance | null, upcoming: null as Maintenance | null },
  }),
  routes(on, state, sandbox) {
    on.get("/api/v1/health", () => ({ ok: true }));
    on.get("/api/v1/launcher/bootstrap", () => ({ ...state(), news: newsItems(sandbox) }));
    on.get("/api/v1/maintenance", () => state().maintenance);
    on.get("/api/v1/announcements", () => ({ announcements: state().announcements }));
  },
});
