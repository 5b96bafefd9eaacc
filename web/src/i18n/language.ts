import { orvel } from "@/bridge";
import { ignore, localStore, logFailure } from "@/lib";
import { translateDocument } from "./document";
import { createTranslator, type Translator } from "./table";
import { loadTable } from "./tables";

export const LANGUAGES = [
  { id: "auto", label: "Auto" },
  { id: "en", label: "English" },
  { id: "es", label: "Español" },
  { id: "pt", label: "Português" },
  { id: "fr", label: "Français" },
  { id: "de", label: "Deutsch" },
] as const;

export type LanguageChoice = (typeof LANGUAGES)[number]["id"];

declare global {
  interface Window {
    __setLanguage(choice: LanguageChoice): Promise<void>;
    __i18nMissing(): string[];
  }
}

const LANGUAGE_KEY = "orvel.language";

const missing = new Set<string>();
let translator: Translator | null = null;
let wantedLanguage: LanguageChoice = "en";

const knownChoice = (id: string | null) => LANGUAGES.find((language) => language.id === id)?.id;

/** For text that leaves the document, such as a desktop notification. The document translates itself. */
export function translate(text: string): string {
  return translator ? translator(text) : text;
}

export function storedLanguage(): LanguageChoice {
  return knownChoice(localStore.get(LANGUAGE_KEY)) ?? "auto";
}

function resolveLanguage(choice: LanguageChoice): LanguageChoice {
  return choice === "auto" ? (knownChoice(navigator.language.slice(0, 2).toLowerCase()) ?? "en") : choice;
}

async function applyLanguage(choice: LanguageChoice) {
  const language = resolveLanguage(choice);
  wantedLanguage = language;
  const table = language === "en" ? null : await loadTable(language);
  // The player chose again while the table was loading.
  if (language !== wantedLanguage) return;

  missing.clear();
  translator = table === null ? null : createTranslator(table, (text) => missing.add(text));
  document.documentElement.lang = language;
  orvel.settings
    .set({ uiLanguage: language })
    .then(() => orvel.app.refreshTray())
    .catch(ignore);
  translateDocument(translator);
}

export function setLanguage(choice: LanguageChoice): Promise<void> {
  localStore.set(LANGUAGE_KEY, choice);
  return applyLanguage(choice);
}

/** Applies the stored choice. Start-up waits for it, so that the first frame is not in English. Never rejects. */
export function startLanguage(): Promise<void> {
  window.__setLanguage = setLanguage;
  window.__i18nMissing = () => [...missing];
  return applyLanguage(storedLanguage()).catch(logFailure("Could not load the interface language:"));
}
