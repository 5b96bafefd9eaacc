// The table in docs/performance.md is made from what the benches print, so a new row needs no list to show there, and
// a bench that stops keeps its older rows with their own commit and day instead of leaving a hole.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { expect, test } from "vitest";
import { currentRows, markdownTable, withTable, type RunRecord } from "../../bench/record";
import type { BenchRow } from "../../bench/rows";

const row = (bench: string, figure: string, ratio: number): BenchRow => ({
  bench,
  figure,
  reference: "the budget",
  goal: 1,
  unit: "ms",
  value: ratio * 10,
  referenceValue: 10,
  ratio,
});

const record = (commit: string, rows: BenchRow[], unfinished: string[] = []): RunRecord => ({
  commit,
  date: `2026-12-${commit.slice(0, 2)}`,
  finishedAt: `2026-12-${commit.slice(0, 2)}T12:00:00Z`,
  machine: { processors: 15, model: "" },
  rows,
  unfinished,
});

test("every figure a bench reports is kept as a row under the bench's name", () => {
  const folder = mkdtempSync(join(tmpdir(), "bench-rows-"));
  const bench = join(folder, "made-up.bench.ts");
  const measure = resolve("bench/measure.ts");
  writeFileSync(
    bench,
    `import { report } from ${JSON.stringify(measure)};
     report({ name: "A figure nobody listed", referenceName: "the budget", goal: 1 }, 12, 10);
     report({ name: "Threads", referenceName: "the budget", goal: 1, unit: "threads" }, 4, 16);`,
  );
  const rowsFile = join(folder, "rows");
  const printed = execFileSync("npx", ["tsx", bench], { env: { ...process.env, ORVEL_BENCH_ROWS: rowsFile } });

  expect(printed.toString()).toContain("A figure nobody listed: 1.20× of the budget (12 ms / 10 ms), OVER");
  const rows = readFileSync(rowsFile, "utf8")
    .trim()
    .split("\n")
    .map((line) => JSON.parse(line) as BenchRow);
  expect(rows).toEqual([
    { ...row("made-up", "A figure nobody listed", 1.2), value: 12, ratio: 12 / 10 },
    { ...row("made-up", "Threads", 0.25), unit: "threads", value: 4, referenceValue: 16 },
  ]);
});

test.each([
  { case: "a finished run is the table", latest: ["a", "new-b"], unfinished: [], expected: ["a 29", "new-b 29"] },
  {
    case: "a bench that stopped keeps its rows of the newest run it finished",
    latest: ["a", "partial-b"],
    unfinished: ["b"],
    expected: ["a 29", "old-b 28"],
  },
  {
    case: "a bench that never finished shows what it printed",
    latest: ["a", "partial-b"],
    unfinished: ["b"],
    earlier: [],
    expected: ["a 29", "partial-b 29"],
  },
])("$case", ({ latest, unfinished, earlier, expected }) => {
  const kept = [
    record("27aaaaa", [row("b", "older-b", 0.5)]),
    record("28bbbbb", [row("a", "old-a", 0.5), row("b", "old-b", 0.5)]),
    record("28ccccc", [row("b", "stopped-b", 0.5)], ["b"]),
  ];
  const rows = latest.map((figure) => row(figure === "a" ? "a" : "b", figure, 0.5));
  const current = currentRows(record("29ddddd", rows, unfinished), earlier ?? kept);
  expect(current.map((shown) => `${shown.figure} ${shown.date.slice(-2)}`)).toEqual(expected);
});

test("the table marks a figure over its goal and keeps a bench's rows together in their printed order", () => {
  const rows = [row("b", "first of b", 0.5), row("a", "only a", 1.5), row("b", "second of b", 0.5)];
  const lines = markdownTable(rows.map((kept) => ({ ...kept, commit: "15562f5", date: "2026-12-30" }))).split("\n");

  expect(lines.slice(2).map((line) => line.split(" | ")[1])).toEqual(["only a", "first of b", "second of b"]);
  expect(lines[2]).toContain("| **1.50× (15 ms / 10 ms) over** | 15562f5 | 2026-12-30 |");
  expect(lines[3]).toContain("| 0.50× (5.00 ms / 10 ms) |");
});

test("the table replaces only what stands between its marks, and a document without them is refused", () => {
  const start =
    "<!-- The table below is written by scripts/bench after each full run: mend the bench, not the table. -->";
  const end = "<!-- End of the table that scripts/bench writes. -->";
  const document = `# Head\n\n${start}\n\nold table\n\n${end}\n\n## Lessons\n`;

  expect(withTable(document, "new table")).toBe(`# Head\n\n${start}\n\nnew table\n\n${end}\n\n## Lessons\n`);
  expect(() => withTable("# Head\n", "new table")).toThrow("lost the marks");
});
