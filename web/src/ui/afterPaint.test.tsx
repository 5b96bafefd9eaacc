import { act, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { mountedAfterPaint } from "./afterPaint";

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

// A window started hidden paints no frame: its dialogs must load all the same.
test("a component kept out of the first frame still loads where no frame is painted", async () => {
  vi.useFakeTimers();
  vi.spyOn(window, "requestAnimationFrame").mockImplementation(() => 0);
  const Dialog = mountedAfterPaint(async () => () => <p>dialog</p>);
  render(<Dialog />);
  await act(() => vi.advanceTimersByTimeAsync(500));
  expect(screen.queryByText("dialog")).toBeNull();

  await act(() => vi.advanceTimersByTimeAsync(500));
  expect(screen.getByText("dialog")).toBeTruthy();
});
