/** The Settings rows in the command palette, found as the page's own search finds them. */
import { Settings } from "lucide-react";
import { translate } from "@/i18n";
import { appStore, go, type PaletteContribution, type PaletteEntry } from "@/state";
import { SETTING_ROWS } from "./rowTexts";
import { settingMatches, type SettingRow } from "./search";

/** As the Settings search matches the row, in English and in the words on screen. */
function matchesRow({ section, title, hint = "" }: SettingRow, query: string): boolean {
  const inEnglish = settingMatches(section, `${title} ${hint}`, query);
  return inEnglish || settingMatches(translate(section), `${translate(title)} ${hint && translate(hint)}`, query);
}

function settingEntries(): PaletteEntry[] {
  return SETTING_ROWS.map((row) => ({
    id: `set-${row.section}-${row.title}`,
    group: "Settings",
    label: row.title,
    hint: row.section,
    icon: Settings,
    matches: (query) => matchesRow(row, query),
    run() {
      appStore.setState({ openSetting: row.title });
      go("settings");
    },
  }));
}

export const settingsInPalette: PaletteContribution = { entries: settingEntries };
