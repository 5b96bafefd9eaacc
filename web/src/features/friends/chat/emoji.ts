import tableText from "./emoji.tsv?raw";

export interface Emoji {
  emoji: string;
  category: string;
  /** Separated by spaces; the first one is the emoji's name. */
  keywords: string;
}

function parseRow(line: string): Emoji {
  const [emoji = "", category = "", keywords = ""] = line.split("\t");
  return { emoji, category, keywords };
}

export const EMOJI_TABLE = tableText
  .split("\n")
  .filter((line) => line.trim() !== "" && !line.startsWith("#"))
  .map(parseRow);

/** The first emoji of each category, which stands for it. */
export const CATEGORY_TABS = EMOJI_TABLE.filter(
  (row) => row === EMOJI_TABLE.find(({ category }) => category === row.category),
);
