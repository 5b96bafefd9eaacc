import { act, render, renderHook } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { activeSeason, SeasonChip, setSeasonalDecorations, useSeason } from ".";

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  localStorage.clear();
});

test.each([
  ["2026-10-14T23:59:59", null],
  ["2026-10-15T00:00:00", "halloween"],
  ["2026-11-02T23:59:59", "halloween"],
  ["2026-11-03T00:00:00", null],
  ["2026-11-30T23:59:59", null],
  ["2026-12-01T00:00:00", "winter"],
  ["2027-01-06T23:59:59", "winter"],
  ["2027-01-07T00:00:00", null],
])("the season at %s is %s", (time, season) => {
  expect(activeSeason(new Date(time))).toBe(season);
});

test("a forced season beats the calendar, and the switch beats both", () => {
  const december = new Date("2026-12-10T12:00");
  localStorage.setItem("orvel.seasonForce", "easter");
  expect(activeSeason(december)).toBe("winter");
  localStorage.setItem("orvel.seasonForce", "halloween");
  expect(activeSeason(december)).toBe("halloween");
  setSeasonalDecorations(false);
  expect(activeSeason(december)).toBeNull();
});

test("unreadable storage leaves the decorations on", () => {
  vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
    throw new Error("denied");
  });
  expect(activeSeason(new Date("2026-12-10T12:00"))).toBe("winter");
});

test("useSeason follows the calendar and the switch", () => {
  vi.useFakeTimers({ now: new Date("2026-11-30T23:45") });
  const { result } = renderHook(useSeason);
  expect(result.current).toBeNull();
  act(() => void vi.advanceTimersByTime(30 * 60_000));
  expect(result.current).toBe("winter");
  act(() => setSeasonalDecorations(false));
  expect(result.current).toBeNull();
});

test.each([
  ["2026-11-02T23:00", "halloween", "Halloween 2026", "Last day"],
  ["2026-12-10T12:00", "halloween", "Halloween 2026", "Last day"],
  ["2027-01-03T12:00", "winter", "Winter 2026", "4 days left"],
] as const)("the chip at %s for %s reads %s, %s", (time, season, name, remaining) => {
  vi.useFakeTimers({ now: new Date(time) });
  expect(render(<SeasonChip season={season} />).container.textContent).toBe(name + remaining);
});
