import { afterEach, expect, test, vi } from "vitest";
import { createEmitter } from "./emitter";

afterEach(() => vi.restoreAllMocks());

test("a listener that throws is logged and the others are still told", () => {
  const reported = vi.spyOn(console, "error").mockImplementation(() => {});
  const emitter = createEmitter<number>();
  const heard: number[] = [];
  emitter.on(() => {
    throw new Error("broken listener");
  });
  emitter.on((value) => heard.push(value));
  emitter.emit(7);
  expect(heard).toEqual([7]);
  expect(reported).toHaveBeenCalledWith(new Error("broken listener"));
});
