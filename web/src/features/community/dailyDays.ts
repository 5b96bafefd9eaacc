import type { Progress } from "@/service";

export interface RewardDay {
  /** From 1. */
  day: number;
  coins: number;
  collected: boolean;
  /** The day that the next claim collects, while today's is still to claim. */
  today: boolean;
}

/** The streak's days, each with whether it was collected. */
export function rewardDays({ claimedToday, streak, nextDay, rewards }: Progress["daily"]): RewardDay[] {
  return rewards.map((coins, index) => {
    const day = index + 1;
    const collected = claimedToday ? day <= streak : day < nextDay;
    return { day, coins, collected, today: !claimedToday && day === nextDay };
  });
}

export function dailyHeadline({ claimedToday, streak, nextDay }: Progress["daily"]): string {
  if (claimedToday) return `Day ${streak} claimed`;
  if (streak > 0) return `Day ${nextDay} of your streak`;
  return "Start a streak";
}
