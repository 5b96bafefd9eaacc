import { afterEach, expect, it, vi } from "vitest";
import { isPlayerAway, onPageEvent } from "@/lib";
import { REST_AFTER_MS, startRestHandling } from "./resting";

afterEach(() => vi.useRealTimers());

it("rests after a minute without input, and wakes at the player's next move", () => {
  vi.useFakeTimers();
  const announced = vi.fn();
  onPageEvent("orvel:activity", announced);
  startRestHandling();

  vi.advanceTimersByTime(REST_AFTER_MS - 1000);
  window.dispatchEvent(new Event("keydown"));
  vi.advanceTimersByTime(REST_AFTER_MS - 1000);
  expect([isPlayerAway(), announced.mock.calls.length]).toEqual([false, 0]);

  vi.advanceTimersByTime(1000);
  expect([isPlayerAway(), announced.mock.calls.length]).toEqual([true, 1]);
  window.dispatchEvent(new Event("pointermove"));
  expect([isPlayerAway(), announced.mock.calls.length]).toEqual([false, 2]);
});
