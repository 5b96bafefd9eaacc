import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, expect, test } from "vitest";
import { deferred, fakeHost } from "@/bridge/testing";
import { saveSettings, useAction, useLoad, useSettings } from ".";
import { resetStores, shownToasts } from "./testing";

beforeEach(() => resetStores());

test("overlapping actions keep their own busy flags, and a failure is toasted", async () => {
  const { result } = renderHook(useAction);
  const [first, second] = [deferred(), deferred()];
  act(() => {
    void result.current.run("Couldn't copy it", () => first.promise, "a");
    void result.current.run("Couldn't move it", () => second.promise, "b");
  });
  await act(async () => first.reject(new Error("No room.")));
  expect([result.current.isBusy("a"), result.current.isBusy("b")]).toEqual([false, true]);
  await act(async () => second.resolve());
  expect(result.current.busy).toBe(false);
  expect(shownToasts()).toEqual([["Couldn't copy it", "No room."]]);
});

test("a load never shows the data of another key", async () => {
  const answers = { a: deferred<string>(), b: deferred<string>() };
  const { result, rerender } = renderHook((key: "a" | "b") => useLoad(() => answers[key].promise, { key }), {
    initialProps: "a",
  });
  const setDataOfA = result.current.setData;
  act(() => setDataOfA("edited a"));
  rerender("b");
  expect(result.current).toMatchObject({ data: undefined, loading: true });
  await act(async () => answers.b.resolve("b"));
  await act(async () => answers.a.resolve("late a"));
  act(() => setDataOfA("late edit of a"));
  expect(result.current).toMatchObject({ data: "b", loading: false });
});

test("a failed reload keeps the data and is toasted", async () => {
  let load = () => Promise.resolve("data");
  const { result } = renderHook(() => useLoad(() => load(), { failure: "Couldn't read it" }));
  await waitFor(() => expect(result.current.data).toBe("data"));
  load = () => Promise.reject(new Error("Gone."));
  await act(result.current.reload);
  expect(result.current).toMatchObject({ data: "data", error: "Gone.", loading: false });
  expect(shownToasts()).toEqual([["Couldn't read it", "Gone."]]);
});

test("a changed setting shows at once, and is taken back when it cannot be saved", async () => {
  const write = deferred<never>();
  fakeHost({ settings_get: { memoryMb: 2048 }, settings_set: () => write.promise });
  const { result } = renderHook(useSettings);
  await waitFor(() => expect(result.current?.memoryMb).toBe(2048));
  act(() => void saveSettings({ memoryMb: 4096 }));
  expect(result.current?.memoryMb).toBe(4096);
  write.reject(new Error("Read-only."));
  await waitFor(() => expect(result.current?.memoryMb).toBe(2048));
  expect(shownToasts()).toEqual([["Couldn't save", "Read-only."]]);
});
