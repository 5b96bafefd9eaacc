import { serviceUrl } from "../addresses";
import { http } from "../request";
import type { ListedServer } from "./listedServer";

export type { ListedServer } from "./listedServer";

export interface NewsItem {
  id: string;
  title: string;
  /** "UPDATE", "EVENT", "STORE" or "NOTICE". */
  tag: string;
  imageUrl?: string | null;
  videoUrl?: string | null;
  publishedAt: string;
  body: string;
  slug: string;
}

export interface MaintenanceWindow {
  id?: string;
  state?: string;
  title: string;
  description: string;
  startsAt: string;
  endsAt: string;
  services: string[];
}

export interface Maintenance {
  current?: MaintenanceWindow | null;
  upcoming?: MaintenanceWindow | null;
}

export interface Announcement {
  id: string;
  title: string;
  body?: string | null;
  /** "IMPORTANT" stands out; any other, or none, is plain. */
  level?: string;
}

export interface Bootstrap {
  news?: NewsItem[];
  servers?: ListedServer[];
  announcements?: Announcement[];
  maintenance?: Maintenance | null;
  paymentProviders?: string[];
  websiteUrl?: string;
  /** The number of players online. */
  online?: number;
  guestAccounts?: boolean;
  offlineAuth?: boolean;
  discordAppId?: string | null;
}

export interface ReleaseNotes {
  version: string;
  title: string;
  summary: string;
  /** `type` is "new", "improved" or "fixed". */
  changes: { type: string; text: string }[];
}

/** Newest first. They are public, so the page asks for them itself. */
export async function fetchReleaseNotes(): Promise<ReleaseNotes[]> {
  const response = await fetch(serviceUrl("/api/v1/releases"));
  if (!response.ok) throw new Error(`Error ${response.status}`);
  const { releases = [] } = (await response.json()) as { releases?: ReleaseNotes[] };
  return releases;
}

export const launcherApi = {
  bootstrap: () => http.get<Bootstrap>("/api/v1/launcher/bootstrap"),
  maintenance: () => http.get<Maintenance>("/api/v1/maintenance"),
  announcements: () => http.get<{ announcements: Announcement[] }>("/api/v1/announcements"),
};
