import type { Bests } from "@/bridge";
import { http, path } from "../request";

export interface Mission {
  id: string;
  label: string;
  xp: number;
  coins: number;
  progress: number;
  goal: number;
  /** "min" for minutes played. */
  unit: string;
  done: boolean;
  claimed: boolean;
}

export interface Progress {
  daily: {
    claimedToday: boolean;
    streak: number;
    nextDay: number;
    /** Coins for each day of the streak, from day 1. */
    rewards: number[];
  };
  resetsAt: string;
  level: number;
  /** Total XP. */
  xp: number;
  levelXp: number;
  levelNeed: number;
  missions: Mission[];
}

export interface LevelUp {
  level: number;
  coins: number;
}

export interface ClaimAnswer {
  progress: Progress;
  coins: number;
  levelUp?: LevelUp | null;
}

export interface CommunityEvent {
  id: string;
  title: string;
  startsAt: string;
  server?: string | null;
  interested: number;
  reminded: boolean;
}

export interface Poll {
  id: string;
  question: string;
  options: string[];
  counts: number[];
  total: number;
  /** The index of the player's choice. */
  myVote: number | null;
}

export interface Suggestion {
  id: string;
  title: string;
  status: string;
  votes: number;
  voted: boolean;
}

export interface Achievement {
  id: string;
  name: string;
  description: string;
  icon: string;
  tier: string;
  unlocked: boolean;
  progress?: { current: number; target: number } | null;
}

export interface Achievements {
  total: number;
  unlocked: number;
  achievements: Achievement[];
}

export const communityApi = {
  achievements: () => http.get<Achievements>("/api/v1/auth/achievements"),
  polls: () => http.get<{ open: Poll[] }>("/api/v1/polls"),
  vote: (id: string, option: number) => http.post<{ poll: Poll }>(path`/api/v1/polls/${id}/vote`, { option }),
  progress: () => http.get<Progress>("/api/v1/progress"),
  putRecords: (records: Bests) => http.put("/api/v1/progress/records", records),
  claimDaily: () => http.post<ClaimAnswer & { day: number }>("/api/v1/progress/daily"),
  claimMission: (id: string) => http.post<ClaimAnswer & { xp: number }>(path`/api/v1/progress/missions/${id}/claim`),
  events: () => http.get<{ events: CommunityEvent[] }>("/api/v1/events"),
  remind: (id: string) => http.post<{ interested: number }>(path`/api/v1/events/${id}/remind`),
  unremind: (id: string) => http.delete<{ interested: number }>(path`/api/v1/events/${id}/remind`),
  suggestions: () => http.get<{ suggestions: Suggestion[] }>("/api/v1/suggestions?sort=top"),
  voteSuggestion: (id: string) => http.post<{ voted: boolean; votes: number }>(path`/api/v1/suggestions/${id}/vote`),
};
