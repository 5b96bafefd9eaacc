export { SETTING_ROWS } from "./rowIndex";
export { settingMatches, type SettingRow } from "./search";
export { settingsInPalette } from "./paletteEntries";
