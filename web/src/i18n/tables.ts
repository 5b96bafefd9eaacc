// Imported on demand, which keeps the tables out of the main script.
const topicFiles = import.meta.glob<string>("./translations/*/*.tsv", { query: "?raw", import: "default" });

/** All topic files of a language as one table, in file-name order. */
export async function loadTable(language: string): Promise<string> {
  const topics = Object.entries(topicFiles)
    .filter(([file]) => file.startsWith(`./translations/${language}/`))
    .sort(([a], [b]) => (a < b ? -1 : 1));
  return (await Promise.all(topics.map(([, load]) => load()))).join("\n");
}
