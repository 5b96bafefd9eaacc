import { http, path } from "../request";

export type StreamProvider = "twitch" | "kick";

export interface StreamConnection {
  provider: StreamProvider;
  displayName: string;
  url: string;
  visible: boolean;
  live: boolean;
  liveTitle?: string | null;
}

export interface Connections {
  discord?: { linked: boolean; name?: string | null; visible: boolean; rewarded: boolean } | null;
  linkReward?: { cosmeticId?: string | null; coins?: number | null } | null;
  connections?: StreamConnection[];
  /** Whether linking each provider is offered yet. */
  available?: Partial<Record<StreamProvider, boolean>>;
}

export interface CommunityMember {
  name: string;
  avatar?: string | null;
  status: string;
  game?: string | null;
}

export interface DiscordCommunity {
  url?: string | null;
  discord?: { name?: string | null; online: number; members?: CommunityMember[] } | null;
}

export const connectionsApi = {
  discordCode: () => http.post<{ code: string }>("/api/v1/discord/link-code"),
  discordUnlink: () => http.delete("/api/v1/discord/link"),
  discordCommunity: () => http.get<DiscordCommunity>("/api/v1/community/discord"),
  connections: () => http.get<Connections>("/api/v1/me/connections"),
  connect: (kind: string) => http.post<{ url: string }>(path`/api/v1/me/connections/${kind}`),
  connectionVisible: (kind: string, visible: boolean) => http.patch(path`/api/v1/me/connections/${kind}`, { visible }),
  unlinkConnection: (kind: string) => http.delete(path`/api/v1/me/connections/${kind}`),
};
