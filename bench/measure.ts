// Speed is only ever shown as a ratio to a reference that is measured in the same run, on the same machine.
import { figureText, keepRow } from "./rows";

/** One measurement, in the comparison's unit. Whatever it prepares or cleans up stays outside of `timed`. */
export type Measurement = () => Promise<number>;

export interface Comparison {
  name: string;
  ours: Measurement;
  referenceName: string;
  reference: Measurement;
  /** The ratio that we mean to stay under. */
  goal: number;
  unit?: string;
  rounds?: number;
}

/** How many milliseconds `work` takes. */
export async function timed(work: () => unknown): Promise<number> {
  const start = performance.now();
  await work();
  return performance.now() - start;
}

export function median(values: number[]): number {
  return values.toSorted((left, right) => left - right)[Math.floor(values.length / 2)] ?? NaN;
}

/** Prints one line for figures that are measured already. */
export function report(what: Omit<Comparison, "ours" | "reference" | "rounds">, ours: number, reference: number) {
  const ratio = ours / reference;
  const unit = what.unit ?? "ms";
  const verdict = ratio <= what.goal ? "within" : "OVER";
  console.log(
    `${what.name}: ${ratio.toFixed(2)}× of ${what.referenceName} (${figureText(ours, unit)} / ${figureText(reference, unit)}), ${verdict} the goal of ${what.goal}×`,
  );
  const measured = { value: ours, referenceValue: reference, ratio };
  keepRow({ figure: what.name, reference: what.referenceName, goal: what.goal, unit, ...measured });
}

/** Measures the two in turns, so that a busy moment hits both alike, and reports the ratio of their medians. */
export async function compare(comparison: Comparison) {
  const ours: number[] = [];
  const reference: number[] = [];
  for (let round = 0; round < (comparison.rounds ?? 5); round++) {
    reference.push(await comparison.reference());
    ours.push(await comparison.ours());
  }
  report(comparison, median(ours), median(reference));
}
