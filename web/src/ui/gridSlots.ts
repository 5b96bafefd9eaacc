import type { GridWindow } from "./useGridWindow";

/** Rendered before the grid has been measured, so the first screen paints at once, unless the grid asks for fewer. */
export const FIRST_ITEMS = 24;

/** What a virtual grid mounts in order: an item by its index, or a stand-in for rows that it leaves out. */
export type GridSlot = { item: number } | { skippedRows: number };

export interface GridSlots {
  slots: GridSlot[];
  /** Undefined before the grid has been measured. */
  padTop?: number;
  padBottom?: number;
}

/** Rows `from` to one before `to`. */
interface Run {
  from: number;
  to: number;
}

/** The runs in order, joined where they touch or overlap; empty ones dropped. */
function joined(runs: Run[]): Run[] {
  const sorted = runs.filter(({ from, to }) => to > from).sort((a, b) => a.from - b.from);
  const result: Run[] = [];
  for (const run of sorted) {
    const last = result.at(-1);
    if (last && run.from <= last.to) last.to = Math.max(last.to, run.to);
    else result.push({ ...run });
  }
  return result;
}

/** A held item's row and one on either side of it, so that Tab and Shift Tab from it reach its neighbours. */
function runAround(row: number, rows: number): Run {
  return { from: Math.max(0, row - 1), to: Math.min(rows, row + 2) };
}

function measuredSlots(window: GridWindow, count: number, held: number[]): GridSlots {
  const { columns, stride } = window;
  const rows = Math.ceil(count / columns);
  const shown = { from: window.firstRow, to: window.endRow };
  const runs = joined([shown, ...held.map((index) => runAround(Math.floor(index / columns), rows))]);
  const first = runs.at(0);
  const last = runs.at(-1);
  if (!first || !last) return { slots: [], padTop: window.padTop, padBottom: window.padBottom };
  const slots: GridSlot[] = [];
  runs.forEach((run, order) => {
    const previous = runs[order - 1];
    if (previous) slots.push({ skippedRows: run.from - previous.to });
    for (let item = run.from * columns; item < Math.min(count, run.to * columns); item++) slots.push({ item });
  });
  return { slots, padTop: first.from * stride, padBottom: (rows - last.to) * stride };
}

/** Before the grid has been measured, the held items and their neighbours follow the first ones. */
function unmeasuredSlots(count: number, held: number[], first: number): GridSlots {
  const items = new Set<number>();
  for (let item = 0; item < Math.min(count, first); item++) items.add(item);
  for (const index of held) {
    for (const item of [index - 1, index, index + 1]) if (item >= 0 && item < count) items.add(item);
  }
  return { slots: [...items].sort((a, b) => a - b).map((item) => ({ item })) };
}

/**
 * The items that a grid of `count` mounts: those near the view, and each `held` item wherever it is, with a stand-in
 * for each stretch of rows left out between them so that every mounted row keeps its place.
 */
export function gridSlots(window: GridWindow | null, count: number, held: number[], first = FIRST_ITEMS): GridSlots {
  const inRange = held.filter((index) => index >= 0 && index < count);
  return window ? measuredSlots(window, count, inRange) : unmeasuredSlots(count, inRange, first);
}
