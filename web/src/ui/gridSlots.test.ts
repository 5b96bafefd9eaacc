import { expect, test } from "vitest";
import { gridSlots, type GridSlot } from "./gridSlots";
import type { GridWindow } from "./useGridWindow";

const STRIDE = 82;
const GAP = 8;

function shown(columns: number, firstRow: number, endRow: number): GridWindow {
  return { columns, firstRow, endRow, padTop: firstRow * STRIDE, padBottom: 0, stride: STRIDE, gap: GAP };
}

/** The slots written short: a run of items as "first-last", a stand-in as "skip N". */
function brief(slots: GridSlot[]): string[] {
  const parts: string[] = [];
  let run: [number, number] | undefined;
  const close = () => run && parts.push(`${run[0]}-${run[1]}`);
  for (const slot of slots) {
    if ("item" in slot && run && slot.item === run[1] + 1) run[1] = slot.item;
    else {
      close();
      run = "item" in slot ? [slot.item, slot.item] : undefined;
      if (!("item" in slot)) parts.push(`skip ${slot.skippedRows}`);
    }
  }
  close();
  return parts;
}

test.each([
  ["the rows in view alone", shown(1, 10, 20), 100, [], ["10-19"]],
  ["a held item far above, with its neighbours", shown(1, 50, 60), 100, [2], ["1-3", "skip 46", "50-59"]],
  ["a held item next to the view, joined to it", shown(1, 50, 60), 100, [49], ["48-59"]],
  ["a held first and last item", shown(1, 50, 60), 100, [0, 99], ["0-1", "skip 48", "50-59", "skip 38", "98-99"]],
  ["whole rows of a grid around a held item", shown(3, 0, 5), 300, [200], ["0-14", "skip 60", "195-203"]],
  ["a short last row", shown(3, 5, 7), 20, [], ["15-19"]],
  ["held items out of the list ignored", shown(1, 0, 3), 10, [-1, 10], ["0-2"]],
  ["a view that shows none, with a held item", shown(1, 10, 10), 10, [5], ["4-6"]],
])("%s", (_, window, count, held, expected) => {
  const { slots, padTop = 0, padBottom = 0 } = gridSlots(window, count, held);
  expect(brief(slots)).toEqual(expected);
  // Every row of the list is mounted, stood in for or padded, once.
  const mountedRows = new Set(
    slots.flatMap((slot) => ("item" in slot ? [Math.floor(slot.item / window.columns)] : [])),
  );
  const skippedRows = slots.reduce((sum, slot) => sum + ("skippedRows" in slot ? slot.skippedRows : 0), 0);
  const rows = (padTop + padBottom) / STRIDE + mountedRows.size + skippedRows;
  expect(rows).toBe(Math.ceil(count / window.columns));
});

test("before the grid is measured the first items show, and a held one follows them with its neighbours", () => {
  expect(brief(gridSlots(null, 300, [250]).slots)).toEqual(["0-23", "249-251"]);
  expect(brief(gridSlots(null, 10, [3]).slots)).toEqual(["0-9"]);
  expect(gridSlots(null, 300, []).padTop).toBeUndefined();
});
