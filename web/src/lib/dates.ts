/** In the interface language: the system's own can be "C", which `Intl` refuses. */
export function formatDate(date: Date | number | string, options: Intl.DateTimeFormatOptions): string {
  return new Date(date).toLocaleString(document.documentElement.lang || "en", options);
}

export const TIME_OF_DAY: Intl.DateTimeFormatOptions = { hour: "numeric", minute: "2-digit" };
export const DAY_AND_MONTH: Intl.DateTimeFormatOptions = { day: "numeric", month: "short" };

/** A play time as m:ss, seconds rounded down and never below 0. */
export function playClock(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}
