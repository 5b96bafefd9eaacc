import { afterEach, expect, test, vi } from "vitest";
import { watchForChanges } from "./poll";

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

test("a hidden page reads nothing until it is shown, and then sees what changed meanwhile", async () => {
  vi.useFakeTimers();
  const visibility = vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
  let value = "a";
  const read = vi.fn(async () => value);
  const onChange = vi.fn();
  const stop = watchForChanges({ read, intervalMs: 1000, failure: "", onChange });
  await vi.advanceTimersByTimeAsync(10_000);
  expect(read).toHaveBeenCalledTimes(1);

  value = "b";
  visibility.mockReturnValue("visible");
  document.dispatchEvent(new Event("visibilitychange"));
  await vi.advanceTimersByTimeAsync(0);
  expect(read).toHaveBeenCalledTimes(2);
  expect(onChange).toHaveBeenCalledTimes(1);

  await vi.advanceTimersByTimeAsync(3000);
  expect(read).toHaveBeenCalledTimes(5);
  stop();
});
