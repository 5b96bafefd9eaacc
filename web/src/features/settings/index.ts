export { SETTING_ROWS } from "./rowTexts";
export { settingMatches, type SettingRow } from "./search";
export { settingsInPalette } from "./paletteEntries";
