import type { HttpMethod } from "@/bridge";
import { path, serviceRequest } from "../request";

export type PlayerStatus = "IN_GAME" | "ONLINE" | "OFFLINE";
export type PresenceMode = "ONLINE" | "AWAY" | "DND" | "INVISIBLE";
export type ReportReason = "CHEATING" | "CHAT" | "NAME_SKIN" | "OTHER";

export interface Player {
  uuid: string;
  username: string;
}

export interface Presence {
  /** Missing counts as offline. */
  status?: PlayerStatus;
  mode?: "AWAY" | "DND" | null;
  statusText?: string | null;
  server?: string | null;
  version?: string | null;
}

export interface LiveStream {
  title?: string | null;
  provider: string;
  url: string;
}

export interface Friend extends Player, Presence {
  lastSeen?: string | null;
  favorite?: boolean;
  muted?: boolean;
  note?: string | null;
  unread?: number;
  live?: LiveStream | null;
}

export interface SocialSettings {
  friendRequests: "EVERYONE" | "NOBODY";
  shareServer: boolean;
  readReceipts: boolean;
  serverInvites?: "FRIENDS" | "NOBODY";
  presenceMode?: PresenceMode;
  statusText?: string | null;
  /** 0 is never. */
  awayAfterMin?: number;
}

export interface Party {
  id: string;
  leader: string;
  members: (Player & Presence)[];
  /** Invited, and not yet joined. */
  invites: Player[];
  /** A voice call is going on in game. */
  call?: boolean;
}

export interface ServiceInvite {
  id: string;
  from: Player;
  server: string;
  version?: string | null;
  expiresAt: string;
}

export interface Attachment {
  id: string;
  width?: number | null;
  height?: number | null;
}

export interface DirectMessage {
  id: string;
  /** The sender's own id for it. */
  clientId?: string | null;
  from: string;
  to: string;
  fromName?: string;
  body?: string | null;
  at?: string;
  delivered?: boolean;
  read?: boolean;
  /** The recipient has muted this chat. */
  muted?: boolean;
  attachment?: Attachment | null;
}

export interface MessageHit {
  id: string;
  with: Player & Presence;
  mine: boolean;
  body: string;
}

export interface SocialOverview {
  friends: Friend[];
  incoming: Player[];
  outgoing: Player[];
  blocked: Player[];
  settings: SocialSettings;
  party: Party | null;
  invites?: ServiceInvite[];
}

export function streamProviderName(provider: string): string {
  return provider === "kick" ? "Kick" : "Twitch";
}

function socialRequest<T = unknown>(method: HttpMethod, suffix: string, body?: object) {
  return serviceRequest<T>(method, `/api/v1/social${suffix}`, body);
}

/** `user` is a player's name or UUID. */
export const socialApi = {
  overview: () => socialRequest<SocialOverview>("GET", ""),
  saveSettings: (patch: Partial<SocialSettings>) => socialRequest("PUT", "/settings", patch),

  requestFriend: (user: string) =>
    socialRequest<{ status: string; username: string }>("POST", "/friends/request", { user }),
  acceptFriend: (uuid: string) => socialRequest("POST", path`/friends/${uuid}/accept`),
  removeFriend: (uuid: string) => socialRequest("DELETE", path`/friends/${uuid}`),
  favorite: (uuid: string, on: boolean) => socialRequest("POST", path`/friends/${uuid}/favorite`, { on }),
  mute: (uuid: string, on: boolean) => socialRequest("POST", path`/friends/${uuid}/mute`, { on }),
  note: (uuid: string, body: string) => socialRequest("PUT", path`/friends/${uuid}/note`, { body }),
  report: (uuid: string, name: string, reason: ReportReason) =>
    socialRequest("POST", "/report", { uuid, name, reason }),
  block: (user: string) => socialRequest("POST", "/block", { user }),
  unblock: (uuid: string) => socialRequest("DELETE", path`/block/${uuid}`),

  messages: (uuid: string) => socialRequest<{ messages: DirectMessage[] }>("GET", path`/messages/${uuid}`),
  sendMessage: (uuid: string, message: { body: string; clientId: string; attachmentId?: string }) =>
    socialRequest<{ message: DirectMessage }>("POST", path`/messages/${uuid}`, message),
  markRead: (uuid: string) => socialRequest("POST", path`/messages/${uuid}/read`),
  search: (text: string) => socialRequest<{ results: MessageHit[] }>("GET", path`/search?q=${text}`),

  inviteToServer: (user: string) => socialRequest<{ invite: ServiceInvite }>("POST", "/invite/server", { user }),
  acceptServerInvite: (id: string) =>
    socialRequest<{ server: string; version?: string | null }>("POST", path`/invite/${id}/accept`),
  declineServerInvite: (id: string) => socialRequest("POST", path`/invite/${id}/decline`),

  partyInvite: (user: string) => socialRequest<{ party: Party }>("POST", "/party/invite", { user }),
  partyAccept: (id: string) => socialRequest<{ party: Party }>("POST", path`/party/${id}/accept`),
  partyDecline: (id: string) => socialRequest("POST", path`/party/${id}/decline`),
  partyLeave: () => socialRequest("POST", "/party/leave"),
  partyKick: (user: string) => socialRequest("POST", "/party/kick", { user }),
  partyPromote: (user: string) => socialRequest("POST", "/party/promote", { user }),
  partyChat: (body: string) => socialRequest("POST", "/party/chat", { body }),
};
