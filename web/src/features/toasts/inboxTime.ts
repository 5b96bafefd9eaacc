import { DAY, HOUR, MINUTE } from "@/lib";
import type { InboxEntry } from "@/state";

export function formatAge(ageMs: number): string {
  if (ageMs >= DAY) return `${Math.floor(ageMs / DAY)}d`;
  if (ageMs >= HOUR) return `${Math.floor(ageMs / HOUR)}h`;
  return ageMs >= MINUTE ? `${Math.floor(ageMs / MINUTE)}m` : "now";
}

/** The entries under their headings; a heading without entries is left out. */
export function groupByDay(entries: InboxEntry[], now: number) {
  const midnight = new Date(now).setHours(0, 0, 0, 0);
  const isToday = (entry: InboxEntry) => entry.at >= midnight;
  return [
    { heading: "Today", entries: entries.filter(isToday) },
    { heading: "Earlier", entries: entries.filter((entry) => !isToday(entry)) },
  ].filter((group) => group.entries.length > 0);
}
