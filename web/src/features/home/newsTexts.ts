import { DAY, DAY_AND_MONTH } from "@/lib";

const WORDS_PER_MINUTE = 220;
const MAX_COUNTED_DAYS = 30;

/** The tag labels are nouns, translated apart from the "Update" of the Mods page's button. */
export const TAG_CONTEXT = { "data-i18n-context": "news" } as const;

export const TAG_LABELS: Record<string, string> = {
  UPDATE: "Update",
  EVENT: "Event",
  STORE: "Store",
  NOTICE: "Notice",
};

export function newsAge(publishedAt: string): string {
  const date = new Date(publishedAt);
  const days = Math.floor((Date.now() - date.getTime()) / DAY);
  if (days < 1) return "today";
  if (days === 1) return "yesterday";
  return days < MAX_COUNTED_DAYS ? `${days} days ago` : date.toLocaleDateString("en-GB", DAY_AND_MONTH);
}

export function newsDate(publishedAt: string): string {
  return new Date(publishedAt).toLocaleDateString("en-US", { dateStyle: "long" });
}

export function readingMinutes(body: string): number {
  return Math.max(1, Math.round(body.trim().split(/\s+/).length / WORDS_PER_MINUTE));
}
