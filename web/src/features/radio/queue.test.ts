import { expect, test } from "vitest";
import { addTracks, playIndex } from "./queue";
import { songs } from "./testing";
import { initialRadioState, type RadioState } from "./types";

const playing = (queue = songs(200), index = 10): RadioState => {
  const state = { ...initialRadioState(), queue };
  playIndex(state, index, 0);
  return state;
};

test("tracks played now go right after the current one, and a full queue loses its tail", () => {
  const state = playing();
  const added = songs(5).map((track) => ({ ...track, id: `new-${track.id}` }));
  addTracks(state, added, true, 0);
  expect(state.queue).toHaveLength(200);
  expect(state.queue.slice(10, 17).map(({ id }) => id)).toEqual(["t10", ...added.map(({ id }) => id), "t11"]);
  expect(state.queue.at(-1)?.id).toBe("t194");
  expect([state.queueIndex, state.track?.id]).toEqual([11, "new-t0"]);
});

test("queued tracks go to the end, and play only when no track plays", () => {
  const busy = playing(songs(3), 1);
  addTracks(busy, [{ ...songs(1)[0]!, id: "late" }], false, 0);
  expect([busy.queue.at(-1)?.id, busy.queueIndex]).toEqual(["late", 1]);

  const idle = { ...initialRadioState(), queue: songs(3) };
  addTracks(idle, [{ ...songs(1)[0]!, id: "late" }], false, 0);
  expect([idle.queueIndex, idle.track?.id, idle.playing]).toEqual([3, "late", true]);
});
