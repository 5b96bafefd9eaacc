import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { orvel } from "@/bridge";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import { emitPageEvent } from "@/lib";
import type { CommunityEvent, Poll, Progress } from "@/service";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { AchievementsCard } from "./AchievementsCard";
import { dailyHeadline, rewardDays } from "./dailyDays";
import { EventCard } from "./EventCard";
import { IdeasCard } from "./IdeasCard";
import { PollCard } from "./PollCard";
import { ProgressCards } from "./ProgressCards";
import { countdown, countdownChangesIn, timeLeft } from "./timeLeft";

let host: FakeHost;
beforeEach(() => {
  resetStores({ user: { uuid: "me", username: "Me", coins: 0 } });
  host = fakeHost();
});

const sent = (method: string, path: string) =>
  host.callsTo("api_request").filter((call) => call.method === method && call.path === path);

describe("times", () => {
  const at = Date.parse("2026-06-01T12:00:00Z");
  test.each([
    [90 * 60_000, "1h 30m"],
    [59 * 60_000 + 59_000, "59m"],
    [-5_000, "0m"],
  ])("%d ms left read %s", (ms, text) => expect(timeLeft(new Date(at + ms).toISOString(), at)).toBe(text));

  test.each([
    [2 * 86_400_000 + 3 * 3_600_000, "2d 3h"],
    [3_600_000 + 60_000, "1h 1m"],
    [5 * 60_000 + 7_000, "5m 07s"],
  ])("an event %d ms away counts down as %s", (ms, text) => expect(countdown(ms)).toBe(text));

  test.each([
    2 * 86_400_000 + 3 * 3_600_000 + 1,
    86_400_000,
    3_600_000 + 60_000 + 500,
    3_600_000,
    5 * 60_000 + 7_250,
    1_000,
  ])("%d ms away, the countdown reads the same until the moment it is said to change", (ms) => {
    const wait = countdownChangesIn(ms) ?? 0;
    expect(countdown(ms - wait + 1)).toBe(countdown(ms));
    expect(countdown(ms - wait)).not.toBe(countdown(ms));
  });

  test.each([0, -5_000])("a countdown %d ms away has run out and changes no more", (ms) =>
    expect(countdownChangesIn(ms)).toBeNull(),
  );
});

describe("the daily reward", () => {
  const daily = (fields: Partial<Progress["daily"]>) => ({
    claimedToday: false,
    streak: 0,
    nextDay: 1,
    rewards: [10, 20, 30],
    ...fields,
  });
  test.each([
    [daily({}), "Start a streak", [false, false, false], 1],
    [daily({ streak: 2, nextDay: 3 }), "Day 3 of your streak", [true, true, false], 3],
    [daily({ claimedToday: true, streak: 2, nextDay: 3 }), "Day 2 claimed", [true, true, false], null],
  ])("%j reads %s", (state, headline, collected, today) => {
    expect(dailyHeadline(state)).toBe(headline);
    const days = rewardDays(state);
    expect(days.map((day) => day.collected)).toEqual(collected);
    expect(days.find((day) => day.today)?.day ?? null).toBe(today);
  });

  const progress = (claimedToday: boolean): Progress => ({
    daily: daily({ claimedToday, streak: claimedToday ? 1 : 0, nextDay: claimedToday ? 2 : 1 }),
    resetsAt: new Date(Date.now() + 2 * 3_600_000 + 5 * 60_000).toISOString(),
    level: 2,
    xp: 150,
    levelXp: 50,
    levelNeed: 200,
    missions: [
      { id: "m1", label: "Play", xp: 30, coins: 5, progress: 1, goal: 1, unit: "", done: true, claimed: false },
    ],
  });

  test.each([
    [undefined, "Day 1: +10 coins"],
    [{ level: 3, coins: 250 }, "Level 3!"],
  ])("a claim with the level-up %j toasts %s", async (levelUp, title) => {
    host.serve("GET /api/v1/progress", progress(false));
    host.serve("POST /api/v1/progress/daily", { progress: progress(true), day: 1, coins: 10, levelUp });
    render(<ProgressCards />);
    fireEvent.click(await screen.findByText("Claim 10 coins"));
    await screen.findByText("Next in 2h 4m");
    expect(shownToasts()[0]?.[0]).toBe(title);
  });

  test("a mission's claim tells of its XP and coins, and a failure keeps the card", async () => {
    host.serve("GET /api/v1/progress", progress(false));
    host.serve("POST /api/v1/progress/missions/m1/claim", { message: "Too late." }, 409);
    render(<ProgressCards />);
    fireEvent.click(await screen.findByText("Claim"));
    await waitFor(() => expect(shownToasts()).toEqual([["Couldn't claim it", "Too late."]]));
    host.serve("POST /api/v1/progress/missions/m1/claim", { progress: progress(false), xp: 30, coins: 5 });
    fireEvent.click(screen.getByText("Claim"));
    await waitFor(() => expect(shownToasts()[1]).toEqual(["+30 XP and 5 coins", undefined]));
  });
});

describe("the next event", () => {
  const event = (fields: Partial<CommunityEvent>): CommunityEvent => ({
    id: "e/1",
    title: "Duels",
    startsAt: new Date(Date.now() - 60_000).toISOString(),
    server: null,
    interested: 4,
    reminded: false,
    ...fields,
  });

  test("a live event without a server still offers a reminder", async () => {
    host.serve("GET /api/v1/events", { events: [event({})] });
    host.serve("POST /api/v1/events/e%2F1/remind", { interested: 5 });
    render(<EventCard />);
    await screen.findByText("Live now");
    fireEvent.click(screen.getByText("Remind me"));
    await screen.findByText("Reminder set", { selector: "button" });
    screen.getByText("5 interested");
  });

  test("a live event on a server starts the game there, through the shared launch", async () => {
    host.serve("GET /api/v1/events", { events: [event({ server: "play.orvel.example" })] });
    const launch = vi.spyOn(orvel.game, "launch").mockResolvedValue(true);
    host.answer({ running_instances: [] });
    render(<EventCard />);
    fireEvent.click(await screen.findByText("Play now"));
    expect(appStore.getState().game).toEqual({ phase: "preparing", stage: "Preparing play.orvel.example" });
    expect(launch).toHaveBeenCalledWith(appStore.getState().version, "play.orvel.example", undefined);
  });

  test("counts down by the minute, and by the second once less than an hour is left", async () => {
    vi.useFakeTimers({ toFake: ["Date", "setTimeout", "clearTimeout", "setInterval", "clearInterval"] });
    try {
      host.serve("GET /api/v1/events", {
        events: [event({ startsAt: new Date(Date.now() + 3_600_000 + 30_500).toISOString() })],
      });
      render(<EventCard />);
      await act(() => vi.advanceTimersByTimeAsync(0));
      screen.getByText("Next event · in 1h 0m");
      await act(() => vi.advanceTimersByTimeAsync(30_000));
      screen.getByText("Next event · in 1h 0m");
      await act(() => vi.advanceTimersByTimeAsync(501));
      screen.getByText("Next event · in 59m 59s");
      await act(() => vi.advanceTimersByTimeAsync(1_000));
      screen.getByText("Next event · in 59m 58s");
    } finally {
      vi.useRealTimers();
    }
  });

  test("no event, no card", async () => {
    host.serve("GET /api/v1/events", { events: [] });
    const { container } = render(<EventCard />);
    await waitFor(() => expect(sent("GET", "/api/v1/events")).toHaveLength(1));
    expect(container.innerHTML).toBe("");
  });
});

describe("the poll", () => {
  const poll: Poll = { id: "p", question: "Next?", options: ["A", "B"], counts: [1, 3], total: 4, myVote: null };

  test("shares show once voted; the chosen answer sends nothing; live counts for this poll apply", async () => {
    host.serve("GET /api/v1/polls", { open: [poll] });
    host.serve("POST /api/v1/polls/p/vote", { poll: { ...poll, counts: [2, 3], total: 5, myVote: 0 } });
    render(<PollCard />);
    await screen.findByText("4 votes");
    expect(screen.queryByText("25%")).toBeNull();
    fireEvent.click(screen.getByText("A"));
    await screen.findByText("40%");
    fireEvent.click(screen.getByText("A"));
    expect(sent("POST", "/api/v1/polls/p/vote")).toHaveLength(1);

    act(() => emitPageEvent("orvel:pollVotes", { pollId: "other", counts: [9, 9], total: 18 }));
    act(() => emitPageEvent("orvel:pollVotes", { pollId: "p", counts: [1, 2, 3], total: 6 }));
    screen.getByText("5 votes");
    act(() => emitPageEvent("orvel:pollVotes", { pollId: "p", counts: [1, 0], total: 1 }));
    screen.getByText("1 vote");
    screen.getByText("100%");
  });
});

test("ideas that are done never show, and a vote takes the service's count", async () => {
  const idea = (id: string, status: string) => ({ id, title: `Idea ${id}`, status, votes: 10, voted: false });
  const ideas = [
    idea("1", "DONE"),
    idea("2", "PLANNED"),
    idea("3", "OPEN"),
    idea("4", "OPEN"),
    idea("5", "IN_PROGRESS"),
    idea("6", "OPEN"),
  ];
  host.serve("GET /api/v1/suggestions?sort=top", { suggestions: ideas });
  host.serve("POST /api/v1/suggestions/2/vote", { voted: true, votes: 11 });
  render(<IdeasCard />);
  await screen.findByText("Idea 2");
  expect(screen.queryByText("Idea 1")).toBeNull();
  expect(screen.queryByText("Idea 6")).toBeNull();
  fireEvent.click(screen.getAllByTitle("Vote")[0]!);
  await screen.findByTitle("Remove your vote");
  screen.getByText("11");
});

test("achievements show what is closest to done, and nothing without any", async () => {
  const achievement = (id: string, unlocked: boolean, current: number, target: number) => ({
    id,
    name: `Name ${id}`,
    description: `Do ${id}`,
    icon: "Flame",
    tier: "gold",
    unlocked,
    progress: { current, target },
  });
  host.serve("GET /api/v1/auth/achievements", {
    total: 3,
    unlocked: 1,
    achievements: [achievement("a", true, 1, 1), achievement("b", false, 1, 4), achievement("c", false, 3, 5)],
  });
  render(<AchievementsCard />);
  await screen.findByText("1 of 3 unlocked");
  screen.getByText("Name c");
  screen.getByText("3/5");

  host.serve("GET /api/v1/auth/achievements", { total: 0, unlocked: 0, achievements: [] });
  act(() => emitPageEvent("orvel:achievement"));
  await waitFor(() => expect(screen.queryByText("Achievements")).toBeNull());
});
