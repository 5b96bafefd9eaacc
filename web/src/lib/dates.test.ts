import { expect, test } from "vitest";
import { DAY_AND_MONTH, formatDate, TIME_OF_DAY } from "./dates";

const AT = Date.UTC(2026, 11, 29, 21, 5, 9);

test.each<[string, Date | number | string, Intl.DateTimeFormatOptions]>([
  ["a time of day", AT, TIME_OF_DAY],
  ["a day and month", new Date(AT), DAY_AND_MONTH],
  ["styles", new Date(AT).toISOString(), { dateStyle: "medium", timeStyle: "short" }],
  ["no part named", AT, { timeZone: "UTC" }],
  ["an invalid date", "not a date", TIME_OF_DAY],
])("%s reads as toLocaleString has it, in the interface language", (_, date, options) => {
  for (const language of ["en", "de"]) {
    document.documentElement.lang = language;
    expect(formatDate(date, options)).toBe(new Date(date).toLocaleString(language, options));
  }
  document.documentElement.lang = "";
});
