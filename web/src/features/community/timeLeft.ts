/** How long until a moment, as the cards say it. */
import { DAY, HOUR, MINUTE, SECOND } from "@/lib";

/** "{h}h {m}m" with at least an hour left, else "{m}m"; never below zero. */
export function timeLeft(until: string, now = Date.now()): string {
  const minutes = Math.max(0, Math.floor((Date.parse(until) - now) / MINUTE));
  const hours = Math.floor(minutes / 60);
  return hours > 0 ? `${hours}h ${minutes % 60}m` : `${minutes}m`;
}

/** To the second while less than an hour is left. */
export function countdown(ms: number): string {
  const left = Math.max(0, ms);
  const days = Math.floor(left / DAY);
  const hours = Math.floor((left % DAY) / HOUR);
  const minutes = Math.floor((left % HOUR) / MINUTE);
  if (days > 0) return `${days}d ${hours}h`;
  if (hours > 0) return `${hours}h ${minutes}m`;
  const seconds = String(Math.floor((left % MINUTE) / SECOND)).padStart(2, "0");
  return `${minutes}m ${seconds}s`;
}

/** Milliseconds until `countdown(ms)` reads differently, as `ms` runs down; null once it has run out. */
export function countdownChangesIn(ms: number): number | null {
  if (ms <= 0) return null;
  const shownUnit = ms >= DAY ? HOUR : ms >= HOUR ? MINUTE : SECOND;
  return (ms % shownUnit) + 1;
}
