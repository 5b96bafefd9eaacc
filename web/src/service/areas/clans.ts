import { http, path } from "../request";

export const clansApi = {
  clan: () => http.get("/api/v1/clan"),
  clans: (query = "") => http.get(query ? path`/api/v1/clans?q=${query}` : "/api/v1/clans"),
  createClan: (clan: object) => http.post("/api/v1/clan", clan),
  updateClan: (changes: object) => http.patch("/api/v1/clan", changes),
  disbandClan: () => http.delete("/api/v1/clan"),
  clanInvite: (username: string) => http.post("/api/v1/clan/invite", { username }),
  answerClanInvite: (id: string, accept: boolean) =>
    http.post(path`/api/v1/clan/invites/${id}/${accept ? "accept" : "decline"}`),
  clanMember: (uuid: string, action: string) => http.post(path`/api/v1/clan/members/${uuid}/${action}`),
  leaveClan: () => http.post("/api/v1/clan/leave"),
};
