import { http, path } from "../request";
import type { Player, PlayerStatus } from "./social";

export type ClanRole = "OWNER" | "OFFICER" | "MEMBER";
export type ClanMemberAction = "promote" | "transfer" | "demote" | "kick";

export interface ClanMember extends Player {
  role: ClanRole;
  status?: PlayerStatus;
}

export interface ClanBadge {
  name: string;
  tag: string;
  color: string;
  /** The number of members. */
  size: number;
}

export interface Clan extends ClanBadge {
  description?: string | null;
  max: number;
  createdAt: string;
  members: ClanMember[];
}

export interface ClanInvite extends ClanBadge {
  clanId: string;
  /** The inviter's name. */
  from: string;
}

export interface ListedClan extends ClanBadge {
  id: string;
}

export interface OwnClan {
  clan: Clan | null;
  role?: ClanRole | null;
  invites: ClanInvite[];
  /** The colours that a clan may have. */
  colors: string[];
}

export const clansApi = {
  clan: () => http.get<OwnClan>("/api/v1/clan"),
  clans: (query = "") => http.get<{ clans: ListedClan[] }>(query ? path`/api/v1/clans?q=${query}` : "/api/v1/clans"),
  createClan: (clan: Pick<Clan, "name" | "tag" | "color" | "description">) => http.post("/api/v1/clan", clan),
  updateClan: (changes: Partial<Pick<Clan, "color" | "description">>) => http.patch("/api/v1/clan", changes),
  disbandClan: () => http.delete("/api/v1/clan"),
  clanInvite: (username: string) => http.post<{ username: string }>("/api/v1/clan/invite", { username }),
  answerClanInvite: (id: string, accept: boolean) =>
    http.post(path`/api/v1/clan/invites/${id}/${accept ? "accept" : "decline"}`),
  clanMember: (uuid: string, action: ClanMemberAction) => http.post(path`/api/v1/clan/members/${uuid}/${action}`),
  leaveClan: () => http.post("/api/v1/clan/leave"),
};
