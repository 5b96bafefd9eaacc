import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { SessionRecap } from "@/bridge";
import { fakeHost } from "@/bridge/testing";
import { HOUR, MINUTE, SECOND } from "@/lib";
import { appStore } from "@/state";
import { resetStores } from "@/state/testing";
import { PlaytimeButton } from ".";
import { SessionRecapCard } from "./SessionRecapCard";
import { StatsDialog } from "./StatsDialog";
import { chartTop, dayKey, daysAgo, recentDays } from "./days";
import { longDuration } from "./durations";

const today = () => dayKey(daysAgo(0));

beforeEach(() => resetStores());
afterEach(() => vi.useRealTimers());

test.each([
  [0, "0 min"],
  [SECOND, "1 min"],
  [59 * MINUTE + 40 * SECOND, "1 h 0 min"],
])("%i ms read as %s", (ms, text) => expect(longDuration(ms)).toBe(text));

test.each([
  [0, 0.5],
  [2.5, 3],
  [4.5, 6],
  [9, 12],
])("a highest day of %d hours gives a chart top of %d", (highest, top) => {
  expect(chartTop(recentDays({ [today()]: highest * HOUR }, 14))).toBe(top * HOUR);
});

test("the recap's countdown rests under the pointer", () => {
  vi.useFakeTimers();
  const session = { ms: HOUR, hits: 1, bestCombo: 1, maxCps: 1, blocks: 0, servers: ["a.example", "b.example"] };
  appStore.setState({ recap: { version: "1.8.9", session, improved: ["hits"] } as SessionRecap });
  render(<SessionRecapCard />);
  const wait = (seconds: number) => act(() => vi.advanceTimersByTime(seconds * SECOND));

  wait(15);
  fireEvent.pointerEnter(screen.getByRole("status"));
  wait(60);
  fireEvent.pointerLeave(screen.getByRole("status"));
  wait(4);
  screen.getByText("a.example +1");
  wait(1);
  expect(appStore.getState().recap).toBeNull();
});

test("the playtime button leads through the week to the statistics", async () => {
  const byDay = { [today()]: HOUR, [dayKey(daysAgo(45))]: 30 * MINUTE };
  const totals = { totalMs: 1.5 * HOUR, sessions: 2, longestMs: HOUR };
  fakeHost({ playtime_stats: { ...totals, byDay, byServer: {}, byVersion: {}, serverSessions: {}, history: [] } });
  render(
    <>
      <PlaytimeButton className="" />
      <StatsDialog />
    </>,
  );
  fireEvent.click(await screen.findByText("1 h 30 min of play"));
  const bars = [...(await screen.findByRole("img")).querySelectorAll("i")].map((bar) => bar.style.height);
  expect(bars).toEqual([...Array(6).fill("2%"), "100%"]);

  fireEvent.click(screen.getByText("See all stats"));
  await screen.findByText("1 h on 1 day");
  fireEvent.click(screen.getByText("60 days"));
  screen.getByText("1 h 30 min on 2 days");
});
