/**
 * Translation tables: rows of English, a tab and the translation, in which "{}" marks a variable part. A row for one
 * sense of a text that English spells alike in two, such as the noun "Update" beside the verb, is written "news|Update"
 * and serves the elements inside `data-i18n-context="news"`.
 */

import { isNamed } from "./named";

const SLOT = "{}";
/** A name in a slot is taken whole, though it hold the words around the slot. */
const SLOT_PART = "(\u2068[^\u2069]*\u2069|.+?)";
const CONTEXT_MARK = "|";
const MIN_UPPER_LENGTH = 4;
const MAX_CACHED_TEXTS = 5000;

export type Translator = (text: string, context?: string) => string;

interface Template {
  pattern: RegExp;
  literalLength: number;
  translation: string;
}

/** A later row replaces an earlier one with the same English text. */
function parseRows(source: string): Map<string, string> {
  const rows = new Map<string, string>();
  for (const line of source.split("\n")) {
    const [english, translation] = line.split("\t").map((cell) => cell.trim());
    if (english && translation && !line.startsWith("#")) rows.set(english, translation);
  }
  return rows;
}

function upperCased(rows: Map<string, string>): Map<string, string> {
  const upper = new Map<string, string>();
  for (const [english, translation] of rows) {
    const key = english.toUpperCase();
    if (english.length >= MIN_UPPER_LENGTH && !upper.has(key)) upper.set(key, translation.toUpperCase());
  }
  return upper;
}

function toTemplate([english, translation]: [string, string]): Template {
  const literals = english.split(SLOT);
  const escaped = literals.map((literal) => literal.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"));
  return {
    pattern: new RegExp(`^${escaped.join(SLOT_PART)}$`, "s"),
    literalLength: literals.join("").length,
    translation,
  };
}

/** The most specific first, so that "Play {}" does not shadow "Play on {}". */
function templatesOf(rows: Map<string, string>): Template[] {
  return [...rows]
    .filter(([english]) => english.includes(SLOT) && english !== SLOT)
    .map(toTemplate)
    .sort((a, b) => b.literalLength - a.literalLength);
}

/** A text without a translation is answered as it is, and reported to `onMissing`. */
export function createTranslator(source: string, onMissing: (text: string) => void): Translator {
  const exact = parseRows(source);
  const upper = upperCased(exact);
  const templates = templatesOf(exact);
  const cache = new Map<string, string>();

  function fromTemplates(english: string): string | undefined {
    for (const { pattern, translation } of templates) {
      const parts = pattern.exec(english)?.slice(1);
      if (parts) return translation.replaceAll(SLOT, () => translate(parts.shift() ?? ""));
    }
    return undefined;
  }

  function lookUp(text: string, context?: string): string {
    const english = text.trim();
    const inContext = context === undefined ? undefined : exact.get(context + CONTEXT_MARK + english);
    const translation = inContext ?? exact.get(english) ?? upper.get(english) ?? fromTemplates(english);
    if (translation === undefined) onMissing(english);
    return text.replace(english, () => translation ?? english);
  }

  function translate(text: string, context?: string): string {
    if (!/[a-z]/i.test(text) || isNamed(text)) return text;
    const key = context === undefined ? text : context + CONTEXT_MARK + text;
    const translation = cache.get(key) ?? lookUp(text, context);
    if (cache.size > MAX_CACHED_TEXTS) cache.clear();
    cache.set(key, translation);
    return translation;
  }

  return translate;
}
