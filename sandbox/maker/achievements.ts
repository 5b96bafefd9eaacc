/** What players have achieved, with the progress towards what they have not. */
import { defineService } from "../core";
import { requireUser } from "./users";

interface Achievement {
  id: string;
  name: string;
  description: string;
  icon: string;
  tier: "bronze" | "silver" | "gold";
  target: number;
}

const ACHIEVEMENTS: Achievement[] = [
  {
    id: "first-steps",
    name: "First steps",
    description: "Launch the game once",
    icon: "Sparkles",
    tier: "bronze",
    target: 1,
  },
  {
    id: "shutterbug",
    name: "Shutterbug",
    description: "Take 10 screenshots",
    icon: "Camera",
    tier: "bronze",
    target: 10,
  },
  { id: "dressed-up", name: "Dressed up", description: "Equip a cosmetic", icon: "Shirt", tier: "bronze", target: 1 },
  { id: "good-company", name: "Good company", description: "Make 5 friends", icon: "Users", tier: "silver", target: 5 },
  { id: "on-fire", name: "On fire", description: "Keep a 7-day streak", icon: "Flame", tier: "silver", target: 7 },
  { id: "night-owl", name: "Night owl", description: "Play for 50 hours", icon: "Clock", tier: "gold", target: 50 },
  { id: "linked-up", name: "Linked up", description: "Link your Discord", icon: "Link2", tier: "bronze", target: 1 },
  { id: "royalty", name: "Royalty", description: "Get Orvel+", icon: "Crown", tier: "gold", target: 1 },
];

/** How far a new player is along each one. */
const START: Record<string, number> = {
  "first-steps": 1,
  shutterbug: 10,
  "dressed-up": 1,
  "good-company": 3,
  "on-fire": 2,
  "night-owl": 12,
};

export const achievements = defineService({
  state: () => ({ progress: new Map<string, Record<string, number>>() }),
  routes(on, state, sandbox) {
    on.get("/api/v1/auth/achievements", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const current = state().progress.get(uuid) ?? START;
      const list = ACHIEVEMENTS.map(({ target, ...achievement }) => {
        const reached = Math.min(current[achievement.id] ?? 0, target);
        return { ...achievement, unlocked: reached >= target, progress: { current: reached, target } };
      });
      return { total: list.length, unlocked: list.filter(({ unlocked }) => unlocked).length, achievements: list };
    });
  },
});
