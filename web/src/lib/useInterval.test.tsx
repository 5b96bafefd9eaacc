import { act, render } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { useInterval } from "./useInterval";

function Ticker({ onTick }: { onTick: () => void }) {
  useInterval(onTick, 1000);
  return null;
}

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

test("a hidden page skips its ticks, and a shown one takes them again", () => {
  vi.useFakeTimers();
  const visibility = vi.spyOn(document, "visibilityState", "get").mockReturnValue("visible");
  const onTick = vi.fn();
  render(<Ticker onTick={onTick} />);
  act(() => vi.advanceTimersByTime(2000));
  expect(onTick).toHaveBeenCalledTimes(2);

  visibility.mockReturnValue("hidden");
  act(() => vi.advanceTimersByTime(5000));
  expect(onTick).toHaveBeenCalledTimes(2);

  visibility.mockReturnValue("visible");
  act(() => vi.advanceTimersByTime(1000));
  expect(onTick).toHaveBeenCalledTimes(3);
});
