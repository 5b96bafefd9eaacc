const DATE_AND_TIME_FIELDS = [
  "weekday",
  "year",
  "month",
  "day",
  "dayPeriod",
  "hour",
  "minute",
  "second",
  "fractionalSecondDigits",
] as const;
/** What `toLocaleString` shows when it is asked for no part of the date or time in particular. */
const WHOLE_DATE_AND_TIME: Intl.DateTimeFormatOptions = {
  year: "numeric",
  month: "numeric",
  day: "numeric",
  hour: "numeric",
  minute: "numeric",
  second: "numeric",
};

/** Making a format costs far more than using one, and every call of `toLocaleString` makes one. */
const formats = new Map<string, Intl.DateTimeFormat>();

function formatFor(language: string, options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat {
  const key = `${language} ${JSON.stringify(options)}`;
  let format = formats.get(key);
  if (!format) {
    const named = DATE_AND_TIME_FIELDS.some((field) => options[field]) || options.dateStyle || options.timeStyle;
    format = new Intl.DateTimeFormat(language, named ? options : { ...WHOLE_DATE_AND_TIME, ...options });
    formats.set(key, format);
  }
  return format;
}

/** In the interface language: the system's own can be "C", which `Intl` refuses. As `toLocaleString` shows it. */
export function formatDate(date: Date | number | string, options: Intl.DateTimeFormatOptions): string {
  const moment = new Date(date);
  if (Number.isNaN(moment.getTime())) return "Invalid Date";
  return formatFor(document.documentElement.lang || "en", options).format(moment);
}

export const TIME_OF_DAY: Intl.DateTimeFormatOptions = { hour: "numeric", minute: "2-digit" };
export const DAY_AND_MONTH: Intl.DateTimeFormatOptions = { day: "numeric", month: "short" };

/** A play time as m:ss, seconds rounded down and never below 0. */
export function playClock(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}
