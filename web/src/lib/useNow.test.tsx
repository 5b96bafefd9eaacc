import { act, render } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { useNow } from "./useNow";

function Clock({ on }: { on: boolean }) {
  return <span>{useNow(on, 1000)}</span>;
}

afterEach(() => vi.useRealTimers());

test("a clock that is off sets no timer, and switched on moves on", () => {
  vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"], now: 0 });
  const { container, rerender } = render(<Clock on={false} />);
  act(() => vi.advanceTimersByTime(5000));
  expect([container.textContent, vi.getTimerCount()]).toEqual(["0", 0]);

  rerender(<Clock on />);
  act(() => vi.advanceTimersByTime(2000));
  expect(container.textContent).toBe("7000");
});
