// Writes what a run of scripts/bench measured: the table of its rows, and after a full run its record in
// bench/results/ and the current table in docs/performance.md, which no one edits by hand.
//
//   npx tsx bench/record.ts run ROWS_FILE [--full] [--unfinished NAME...]
//   npx tsx bench/record.ts table RECORD_FILE        writes docs/performance.md's table from a kept record
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { availableParallelism, cpus, loadavg } from "node:os";
import { join } from "node:path";
import { format, resolveConfig } from "prettier";
import { figureText, type BenchRow } from "./rows";

/** A row as the table shows it: with the commit and the day it was measured at. */
export interface DatedRow extends BenchRow {
  commit: string;
  date: string;
}

/** One full run: every row it measured, and the benches that ended before they had printed all of theirs. */
export interface RunRecord {
  commit: string;
  date: string;
  /** When the run ended, to order the records of one day. */
  finishedAt: string;
  machine: { processors: number; model: string; loadAtEnd?: number };
  /** How a record came to be, where that was not a run of scripts/bench. */
  note?: string;
  rows: BenchRow[];
  unfinished: string[];
}

const RESULTS_DIR = "bench/results";
const DOCUMENT = "docs/performance.md";
const TABLE_START =
  "<!-- The table below is written by scripts/bench after each full run: mend the bench, not the table. -->";
const TABLE_END = "<!-- End of the table that scripts/bench writes. -->";

function git(...args: string[]): string {
  return execFileSync("git", args, { encoding: "utf8" }).trim();
}

/** The commit measured; a tree with changes that are not committed is not that commit, and says so. */
function measuredCommit(): string {
  const commit = git("rev-parse", "--short=7", "HEAD");
  return git("status", "--porcelain", "--untracked-files=no") === "" ? commit : `${commit}-dirty`;
}

function readRows(file: string): BenchRow[] {
  if (!existsSync(file)) return [];
  const lines = readFileSync(file, "utf8").split("\n");
  return lines.filter((line) => line.trim() !== "").map((line) => JSON.parse(line) as BenchRow);
}

function datedRows(record: RunRecord): DatedRow[] {
  return record.rows.map((row) => ({ ...row, commit: record.commit, date: record.date }));
}

function ratioText(row: BenchRow): string {
  const measured = `${figureText(row.value, row.unit)} / ${figureText(row.referenceValue, row.unit)}`;
  const ratio = `${row.ratio.toFixed(2)}× (${measured})`;
  return row.ratio <= row.goal ? ratio : `**${ratio} over**`;
}

/** The Markdown table of the rows, a bench's rows together in the order it printed them. */
export function markdownTable(rows: readonly DatedRow[]): string {
  const benches = [...new Set(rows.map((row) => row.bench))].sort();
  const ordered = benches.flatMap((bench) => rows.filter((row) => row.bench === bench));
  const cells = (row: DatedRow) => [
    `\`${row.bench}\``,
    row.figure,
    row.reference,
    `${row.goal}×`,
    ratioText(row),
    row.commit,
    row.date,
  ];
  const lines = [
    "| Bench | Figure | Reference | Goal | Ratio (ours / reference) | Commit | Date |",
    "| --- | --- | --- | --- | --- | --- | --- |",
    ...ordered.map((row) => `| ${cells(row).map(escapeCell).join(" | ")} |`),
  ];
  return lines.join("\n");
}

function escapeCell(text: string): string {
  return text.replaceAll("|", "\\|");
}

function readRecord(file: string): RunRecord {
  return JSON.parse(readFileSync(file, "utf8")) as RunRecord;
}

/** The kept records, oldest first. */
function keptRecords(): RunRecord[] {
  if (!existsSync(RESULTS_DIR)) return [];
  const files = readdirSync(RESULTS_DIR).filter((name) => name.endsWith(".json"));
  const records = files.map((name) => readRecord(join(RESULTS_DIR, name)));
  return records.sort((left, right) => left.finishedAt.localeCompare(right.finishedAt));
}

/**
 * The rows of the current table: the record's, and for each bench that did not finish in it, its rows from the
 * newest record in which it did, with their own commit and day. So the table stays whole, and says how old each row is.
 */
export function currentRows(record: RunRecord, earlier: readonly RunRecord[]): DatedRow[] {
  const finishedIn = (kept: RunRecord, bench: string) =>
    !kept.unfinished.includes(bench) && kept.rows.some((row) => row.bench === bench);
  const rows = datedRows(record).filter((row) => !record.unfinished.includes(row.bench));
  for (const bench of record.unfinished) {
    const source = earlier.findLast((kept) => finishedIn(kept, bench)) ?? record;
    rows.push(...datedRows(source).filter((row) => row.bench === bench));
  }
  return rows;
}

async function formatted(text: string, file: string): Promise<string> {
  const options = (await resolveConfig(file)) ?? {};
  return format(text, { ...options, filepath: file });
}

/** Puts the table between its two marks in docs/performance.md. */
export function withTable(document: string, table: string): string {
  const start = document.indexOf(TABLE_START);
  const end = document.indexOf(TABLE_END);
  if (start < 0 || end < start) throw new Error(`${DOCUMENT} has lost the marks around its table.`);
  return `${document.slice(0, start + TABLE_START.length)}\n\n${table}\n\n${document.slice(end)}`;
}

/** The table, and a line under it for the benches whose rows are older than the run. */
function currentTable(record: RunRecord, earlier: readonly RunRecord[]): string {
  const table = markdownTable(currentRows(record, earlier));
  if (record.unfinished.length === 0) return table;
  const names = record.unfinished.map((bench) => `\`${bench}\``).join(", ");
  const when = `at ${record.commit} on ${record.date}`;
  return `${table}\n\n${names} did not finish ${when}; each keeps its rows from the newest run that it finished.`;
}

async function writeDocumentTable(record: RunRecord, earlier: readonly RunRecord[]) {
  const table = currentTable(record, earlier);
  const document = withTable(readFileSync(DOCUMENT, "utf8"), table);
  writeFileSync(DOCUMENT, await formatted(document, DOCUMENT));
}

function newRecord(rows: BenchRow[], unfinished: string[]): RunRecord {
  const machine = { processors: availableParallelism(), model: cpus()[0]?.model ?? "", loadAtEnd: loadavg()[0] ?? 0 };
  const finishedAt = new Date().toISOString();
  return { commit: measuredCommit(), date: finishedAt.slice(0, 10), finishedAt, machine, rows, unfinished };
}

/** `<date>-<commit>.json`, and the time of day besides where a run of that commit on that day is kept already. */
function recordFile(record: RunRecord): string {
  const file = join(RESULTS_DIR, `${record.date}-${record.commit}.json`);
  if (!existsSync(file)) return file;
  const time = record.finishedAt.slice(11, 19).replaceAll(":", "");
  return join(RESULTS_DIR, `${record.date}-${record.commit}-${time}.json`);
}

async function keepRecord(record: RunRecord) {
  const file = recordFile(record);
  writeFileSync(file, await formatted(JSON.stringify(record, null, 2), file));
  console.log(`\nKept as ${file}; the table in ${DOCUMENT} is rewritten.`);
}

async function recordRun(rowsFile: string, full: boolean, unfinished: string[]) {
  const record = newRecord(readRows(rowsFile), unfinished);
  console.log(`\n${markdownTable(datedRows(record))}`);
  if (unfinished.length > 0) console.log(`\nDid not finish: ${unfinished.join(", ")}.`);
  if (!full) return;
  const earlier = keptRecords();
  await keepRecord(record);
  await writeDocumentTable(record, earlier);
}

async function main(command: string | undefined, args: string[]) {
  if (command === "run" && args[0]) {
    const marker = args.indexOf("--unfinished");
    const unfinished = marker < 0 ? [] : args.slice(marker + 1);
    await recordRun(args[0], args.includes("--full"), unfinished);
  } else if (command === "table" && args[0]) {
    const record = readRecord(args[0]);
    await writeDocumentTable(
      record,
      keptRecords().filter((kept) => kept.finishedAt < record.finishedAt),
    );
  } else {
    throw new Error("Usage: record.ts run ROWS_FILE [--full] [--unfinished NAME...] | record.ts table RECORD_FILE");
  }
}

if (import.meta.url === `file://${process.argv[1]}`) await main(process.argv[2], process.argv.slice(3));
