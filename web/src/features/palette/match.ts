/** How the palette ranks its entries against what the player typed. */
import { translate } from "@/i18n";
import type { PaletteEntry } from "@/state";

export const MAX_MATCHES = 40;

const WORD_BREAK = /[\s/·-]+/;

/** 3 for a prefix, 2 for a prefix of one of its words, 1 for anywhere, −1 for nowhere. */
export function scoreText(text: string | undefined, query: string): number {
  if (!text) return -1;
  const lower = text.toLowerCase();
  if (lower.startsWith(query)) return 3;
  if (lower.split(WORD_BREAK).some((word) => word.startsWith(query))) return 2;
  return lower.includes(query) ? 1 : -1;
}

/** The English text and, in another language, the one on screen, which is what the player reads and types. */
function bestOf(text: string | undefined, query: string, shown: boolean): number {
  const english = scoreText(text, query);
  return shown && text ? Math.max(english, scoreText(translate(text), query)) : english;
}

function scoreEntry(entry: PaletteEntry, query: string): number {
  const score = scoreWords(entry, query);
  if (!entry.matches) return score;
  return entry.matches(query) ? Math.max(score, 0) : -1;
}

function scoreWords({ label, keywords, tags = [], hint, hintKind, named }: PaletteEntry, query: string): number {
  return Math.max(
    bestOf(label, query, !named),
    bestOf(keywords, query, false) - 1,
    ...tags.map((tag) => bestOf(tag, query, true) - 1),
    bestOf(hint, query, hintKind === undefined) - 1,
  );
}

/** Each group in one run, so that its heading shows once: the group of the best match first. */
function groupedInRuns(entries: PaletteEntry[]): PaletteEntry[] {
  const groups = new Set(entries.map(({ group }) => group));
  return [...groups].flatMap((wanted) => entries.filter(({ group }) => group === wanted));
}

/** With no query, the actions and pages; else the best matches, equal ones in the order given. */
export function matchEntries(entries: PaletteEntry[], query: string): PaletteEntry[] {
  const wanted = query.trim().toLowerCase();
  if (!wanted) return entries.filter(({ group }) => group === "Actions" || group === "Go to");
  const best = entries
    .map((entry) => ({ entry, score: scoreEntry(entry, wanted) }))
    .filter(({ score }) => score >= 0)
    .sort((a, b) => b.score - a.score)
    .slice(0, MAX_MATCHES)
    .map(({ entry }) => entry);
  return groupedInRuns(best);
}
