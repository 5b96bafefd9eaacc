/** The entries that other pages hold: a profile's mods, the Settings rows and the friends. */
import { MessageCircle, Puzzle, Settings } from "lucide-react";
import type { ModEntry } from "@/bridge";
import { showChat } from "@/features/friends";
import { SETTING_ROWS, settingMatches, type SettingRow } from "@/features/settings";
import { translate } from "@/i18n";
import type { Friend } from "@/service";
import { appStore, go } from "@/state";
import type { PaletteEntry } from "./entries";

export function modEntries(mods: ModEntry[], version: string): PaletteEntry[] {
  return mods.map(({ file, id, name, version: modVersion, icon }) => ({
    id: `mod-${file}`,
    group: "Mods",
    label: name,
    named: true,
    hint: modVersion || undefined,
    hintKind: "data",
    keywords: `${id} ${file}`,
    icon: icon ? { picture: icon } : Puzzle,
    run() {
      appStore.setState({ openMod: { version, file } });
      go("mods");
    },
  }));
}

/** As the Settings search matches the row, in English and in the words on screen. */
function matchesRow({ section, title, hint = "" }: SettingRow, query: string): boolean {
  const inEnglish = settingMatches(section, `${title} ${hint}`, query);
  return inEnglish || settingMatches(translate(section), `${translate(title)} ${hint && translate(hint)}`, query);
}

export function settingEntries(): PaletteEntry[] {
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

export function friendEntries(friends: Friend[]): PaletteEntry[] {
  return friends.map(({ uuid, username }) => ({
    id: `friend-${uuid}`,
    group: "Friends",
    label: username,
    named: true,
    hint: "Message",
    keywords: "chat friend message",
    icon: MessageCircle,
    run: () => showChat(uuid),
  }));
}
