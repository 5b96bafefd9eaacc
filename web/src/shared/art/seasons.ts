import { useEffect, useState } from "react";
import { emitPageEvent, localStore, usePageEvent } from "@/lib";

export type Season = "halloween" | "winter";

const SEASONS: Season[] = ["halloween", "winter"];
const SWITCH_KEY = "orvel.seasonal";
const FORCE_KEY = "orvel.seasonForce";
const RECHECK_MS = 30 * 60_000;
const DAY_MS = 24 * 60 * 60_000;

const JANUARY = 0;
const OCTOBER = 9;
const NOVEMBER = 10;
const DECEMBER = 11;

/** When a season begins and ends around `date`, in local time. */
export function seasonRange(season: Season, date: Date): { start: Date; end: Date } {
  const year = date.getFullYear();
  if (season === "halloween") {
    return { start: new Date(year, OCTOBER, 15), end: new Date(year, NOVEMBER, 2, 23, 59, 59) };
  }
  const firstYear = date.getMonth() === JANUARY ? year - 1 : year;
  return { start: new Date(firstYear, DECEMBER, 1), end: new Date(firstYear + 1, JANUARY, 6, 23, 59, 59) };
}

export function daysLeft(season: Season, date: Date): number {
  const remaining = seasonRange(season, date).end.getTime() - date.getTime();
  return Math.max(0, Math.ceil(remaining / DAY_MS));
}

export const seasonalDecorationsOn = () => localStore.get(SWITCH_KEY) !== "off";

export function setSeasonalDecorations(on: boolean): void {
  localStore.set(SWITCH_KEY, on ? "on" : "off");
  emitPageEvent("orvel:seasonal");
}

export function activeSeason(date = new Date()): Season | null {
  if (!seasonalDecorationsOn()) return null;
  const isForced = (season: Season) => season === localStore.get(FORCE_KEY);
  const isUnderWay = (season: Season) => {
    const { start, end } = seasonRange(season, date);
    return start <= date && date <= end;
  };
  return SEASONS.find(isForced) ?? SEASONS.find(isUnderWay) ?? null;
}

/** The time, renewed every half hour and whenever the player flips the switch. */
export function useSeasonClock(): Date {
  const [now, setNow] = useState(() => new Date());
  usePageEvent("orvel:seasonal", () => setNow(new Date()));
  useEffect(() => {
    const timer = setInterval(() => setNow(new Date()), RECHECK_MS);
    return () => clearInterval(timer);
  }, []);
  return now;
}

export function useSeason(): Season | null {
  return activeSeason(useSeasonClock());
}
