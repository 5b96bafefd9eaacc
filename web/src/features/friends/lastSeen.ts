import { DAY, HOUR, MINUTE } from "@/lib";

export function relativeLastSeen(date: string | null | undefined): string | null {
  const elapsed = Date.now() - Date.parse(date ?? "");
  if (Number.isNaN(elapsed)) return null;
  const whole = (unit: number) => Math.floor(elapsed / unit);
  if (elapsed < 2 * MINUTE) return "just now";
  if (elapsed < HOUR) return `${whole(MINUTE)} minutes ago`;
  if (elapsed < 2 * HOUR) return "an hour ago";
  if (elapsed < DAY) return `${whole(HOUR)} hours ago`;
  if (elapsed < 2 * DAY) return "yesterday";
  if (elapsed < 45 * DAY) return `${whole(DAY)} days ago`;
  return `${whole(30 * DAY)} months ago`;
}

export function offlineText(lastSeen: string | null | undefined): string {
  const when = relativeLastSeen(lastSeen);
  return when ? `Last seen ${when}` : "Offline";
}
