import type { PlayStats } from "@/bridge";
import { HOUR } from "@/lib";

export interface PlayDay {
  date: Date;
  /** The local date, "YYYY-MM-DD". */
  key: string;
  ms: number;
}

export function dayKey(date: Date): string {
  const twoDigits = (number: number) => String(number).padStart(2, "0");
  return `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;
}

/** By the calendar, since not every day has 24 hours. */
export function daysAgo(days: number): Date {
  const today = new Date();
  return new Date(today.getFullYear(), today.getMonth(), today.getDate() - days);
}

/** The last `count` days, ending today. */
export function recentDays(byDay: PlayStats["byDay"], count: number): PlayDay[] {
  return Array.from({ length: count }, (_, index) => {
    const date = daysAgo(count - 1 - index);
    const key = dayKey(date);
    return { date, key, ms: byDay[key] ?? 0 };
  });
}

export const totalMs = (days: PlayDay[]) => days.reduce((total, day) => total + day.ms, 0);

/** At least 1, so that it can be divided by. */
export const longestMs = (days: PlayDay[]) => Math.max(1, ...days.map((day) => day.ms));

function gridStep(highest: number): number {
  if (highest <= HOUR) return HOUR / 2;
  if (highest <= 3 * HOUR) return HOUR;
  return highest <= 6 * HOUR ? 2 * HOUR : 4 * HOUR;
}

/** The round length of time at the top of a chart of these days. */
export function chartTop(days: PlayDay[]): number {
  const highest = longestMs(days);
  const step = gridStep(highest);
  return step * Math.ceil(highest / step);
}
