/** The first `length` characters. Unlike `slice`, never leaves half an emoji, which the native side would refuse. */
export function cutText(text: string, length: number): string {
  return [...text].slice(0, length).join("");
}

/** At most `length` UTF-16 units from the end of `text`, never half of a character. */
export function lastCharacters(text: string, length: number): string {
  if (length <= 0) return "";
  const end = text.slice(-length);
  return /^[\uDC00-\uDFFF]/.test(end) ? end.slice(1) : end;
}

/** Whether `text` holds `search`, in any case. */
export function containsText(text: string, search: string): boolean {
  return text.toLowerCase().includes(search.toLowerCase());
}

/** A count as it is shown on a small badge. */
export function badgeCount(count: number): string {
  return count > 9 ? "9+" : String(count);
}

export const PLAYER_NAME_LENGTH = { min: 3, max: 16 };

/** What is left of a text that is typed as a Minecraft name. */
export function asPlayerName(text: string): string {
  return text.replace(/\W/g, "").slice(0, PLAYER_NAME_LENGTH.max);
}
