import { act, render } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { useNowAtChanges } from "./useNowAtChanges";

/** Shows the time it holds; the next change comes `waits[n]` ms after the n-th time, and never after the last. */
function Clock({ waits }: { waits: number[] }) {
  const now = useNowAtChanges((at) => waits[Math.round(at / 1000)] ?? null);
  return <span>{now}</span>;
}

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function startClock(waits: number[]) {
  vi.useFakeTimers({ toFake: ["Date", "setTimeout", "clearTimeout"], now: 0 });
  const { container } = render(<Clock waits={waits} />);
  return (ms: number) => {
    act(() => vi.advanceTimersByTime(ms));
    return Number(container.textContent);
  };
}

test("the time is renewed only at the changes it is told of, and then no more", () => {
  const after = startClock([3000, 0, 0, 2000]);
  expect(after(2999)).toBe(0);
  expect(after(1)).toBe(3000);
  expect(after(1999)).toBe(3000);
  expect(after(1)).toBe(5000);
  expect(after(60_000)).toBe(5000);
  expect(vi.getTimerCount()).toBe(0);
});

test("a hidden page takes the new time once it is shown again", () => {
  const visibility = vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
  const after = startClock([1000, 1000, 1000]);
  expect(after(5000)).toBe(0);

  visibility.mockReturnValue("visible");
  act(() => void document.dispatchEvent(new Event("visibilitychange")));
  expect(after(0)).toBe(5000);
});
