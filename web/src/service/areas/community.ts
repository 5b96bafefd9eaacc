import type { Bests } from "@/bridge";
import { http, path } from "../request";

export const communityApi = {
  achievements: () => http.get("/api/v1/auth/achievements"),
  polls: () => http.get("/api/v1/polls"),
  vote: (id: string, option: number) => http.post(path`/api/v1/polls/${id}/vote`, { option }),
  progress: () => http.get("/api/v1/progress"),
  putRecords: (records: Bests) => http.put("/api/v1/progress/records", records),
  claimDaily: () => http.post("/api/v1/progress/daily"),
  claimMission: (id: string) => http.post(path`/api/v1/progress/missions/${id}/claim`),
  events: () => http.get("/api/v1/events"),
  remind: (id: string) => http.post(path`/api/v1/events/${id}/remind`),
  unremind: (id: string) => http.delete(path`/api/v1/events/${id}/remind`),
  suggestions: () => http.get("/api/v1/suggestions?sort=top"),
  voteSuggestion: (id: string) => http.post(path`/api/v1/suggestions/${id}/vote`),
};
