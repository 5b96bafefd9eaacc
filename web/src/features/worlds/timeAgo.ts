import { DAY, formatDate, HOUR, MINUTE } from "@/lib";

const MAX_DAYS_COUNTED = 30;

export function timeAgo(at: number, now = Date.now()): string {
  const elapsed = now - at;
  if (elapsed < MINUTE) return "just now";
  if (elapsed < HOUR) return `${Math.floor(elapsed / MINUTE)} min ago`;
  if (elapsed < DAY) return `${Math.floor(elapsed / HOUR)} h ago`;
  const days = Math.floor(elapsed / DAY);
  if (days === 1) return "yesterday";
  return days < MAX_DAYS_COUNTED ? `${days} days ago` : formatDate(at, { dateStyle: "medium" });
}
