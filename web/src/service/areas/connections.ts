import { http, path } from "../request";

export const connectionsApi = {
  discordCode: () => http.post("/api/v1/discord/link-code"),
  discordUnlink: () => http.delete("/api/v1/discord/link"),
  discordCommunity: () => http.get("/api/v1/community/discord"),
  connections: () => http.get("/api/v1/me/connections"),
  connect: (kind: string) => http.post(path`/api/v1/me/connections/${kind}`),
  connectionVisible: (kind: string, visible: boolean) => http.patch(path`/api/v1/me/connections/${kind}`, { visible }),
  unlinkConnection: (kind: string) => http.delete(path`/api/v1/me/connections/${kind}`),
};
