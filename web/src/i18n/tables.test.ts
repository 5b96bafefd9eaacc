import { describe, expect, it } from "vitest";
import { loadTable } from "./tables";

const TRANSLATED_LANGUAGES = ["es", "pt", "fr", "de"];

/** Split here rather than by the translator, which forgives the malformed rows that these tests look for. */
async function rowsOf(language: string): Promise<string[][]> {
  const lines = (await loadTable(language)).split("\n");
  return lines.filter((line) => line !== "").map((line) => line.split("\t"));
}

const keysOf = async (language: string) => (await rowsOf(language)).map(([english]) => english);
const countSlots = (text = "") => text.split("{}").length - 1;
const isFilled = (cell: string) => cell !== "" && cell === cell.trim();

describe.each(TRANSLATED_LANGUAGES)("the %s table", (language) => {
  it("has the same English texts as the other languages, each once", async () => {
    const keys = await keysOf(language);
    expect(keys).toContain("Play");
    expect(keys).toEqual(await keysOf("es"));
    expect(keys.filter((key, index) => keys.indexOf(key) !== index)).toEqual([]);
  });

  it("has an English text and one translation in every row", async () => {
    const rows = await rowsOf(language);
    expect(rows.filter((cells) => cells.length !== 2 || !cells.every(isFilled))).toEqual([]);
  });

  it("keeps every variable part", async () => {
    const rows = await rowsOf(language);
    expect(rows.filter(([english, translation]) => countSlots(english) !== countSlots(translation))).toEqual([]);
  });
});
