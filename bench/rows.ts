// What a bench prints as a figure is also kept as a row, so that scripts/bench can write the run's record and the
// table in docs/performance.md from what was measured, whichever rows the benches print.
import { appendFileSync } from "node:fs";
import { basename } from "node:path";

/** One printed figure: what was measured, against what, and the ratio of the two. */
export interface BenchRow {
  bench: string;
  figure: string;
  reference: string;
  goal: number;
  unit: string;
  value: number;
  referenceValue: number;
  ratio: number;
}

/** scripts/bench names this file for the run; a bench started by hand keeps no rows. */
const ROWS_FILE_VARIABLE = "ORVEL_BENCH_ROWS";

/** How a measured value is written, in the printed line and in the table alike. */
export function figureText(value: number, unit: string): string {
  return `${value.toFixed(value < 10 ? 2 : 0)} ${unit}`;
}

/** The bench's name is its file's: `startup` for bench/startup.bench.ts. */
function benchName(): string {
  return basename(process.argv[1] ?? "", ".bench.ts");
}

export function keepRow(row: Omit<BenchRow, "bench">) {
  const file = process.env[ROWS_FILE_VARIABLE];
  if (!file) return;
  appendFileSync(file, `${JSON.stringify({ bench: benchName(), ...row })}\n`);
}
