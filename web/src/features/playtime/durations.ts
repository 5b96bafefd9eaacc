import { hoursAndMinutes, MINUTE } from "@/lib";

/** Any play at all counts as a minute. */
const played = (ms: number) => hoursAndMinutes(ms > 0 ? Math.max(ms, MINUTE) : 0);

/** "1 h 0 min" */
export function longDuration(ms: number): string {
  const { hours, minutes } = played(ms);
  return hours > 0 ? `${hours} h ${minutes} min` : `${minutes} min`;
}

/** "1h 0m" */
export function shortDuration(ms: number): string {
  const { hours, minutes } = played(ms);
  return hours > 0 ? `${hours}h ${minutes}m` : `${minutes}m`;
}

/** "1 h", "1 h 5 min" */
export function statsDuration(ms: number): string {
  const { hours, minutes } = hoursAndMinutes(ms);
  if (hours === 0) return `${minutes} min`;
  return minutes > 0 ? `${hours} h ${minutes} min` : `${hours} h`;
}

export const statsDurationOrDash = (ms: number) => (ms > 0 ? statsDuration(ms) : "–");
