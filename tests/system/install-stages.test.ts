import { readdirSync, readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { createTranslator } from "../../web/src/i18n/table";
import { installLoader, installVanilla, progressOf } from "../support/install";
import { startWithProfile } from "../support/mods";

const LANGUAGES = ["de", "es", "fr", "pt"];
const TRANSLATIONS = new URL("../../web/src/i18n/translations/", import.meta.url);

/** Every row of a language, in any order: the order decides only between two rows of one text. */
function tableOf(language: string): string {
  const folder = new URL(`${language}/`, TRANSLATIONS);
  return readdirSync(folder)
    .filter((file) => file.endsWith(".tsv"))
    .map((file) => readFileSync(new URL(file, folder), "utf8"))
    .join("\n");
}
/** A version in a stage, such as the release of a Java runtime, which every language writes alike. */
const VERSION = /^\d[\w.]*$/;

test("every stage that the installers report reads in every language", async () => {
  const { launcher, call } = await startWithProfile("1.21.11");
  for (const [version, loader] of [
    ["1.21.11", "fabric"],
    // The one Forge runs its own installer, the other's libraries are fetched here.
    ["1.20.1", "forge"],
    ["1.7.10", "forge"],
    ["1.8.9", "legacy-fabric"],
  ] as const) {
    await installVanilla(launcher, version);
    await installLoader(launcher, version, loader);
  }
  await launcher.call("install_orvel_client", { version: "1.8.9" });
  await call("mods_install", { project: "spyglass-zoom" });
  await call("shaders_install", { slug: "clearwater" });

  const stages = new Set(progressOf(launcher).map(({ stage }) => stage));
  expect(stages).toContain("Downloading Forge libraries");
  expect(stages).toContain("Installing Forge");
  for (const language of LANGUAGES) {
    const missing: string[] = [];
    const translate = createTranslator(tableOf(language), (text) => missing.push(text));
    for (const stage of stages) translate(stage);
    expect([language, missing.filter((text) => !VERSION.test(text))]).toEqual([language, []]);
  }
});
