export { SeasonChip } from "./SeasonChip";
export { SeasonDecorations } from "./SeasonDecorations";
export { activeSeason, seasonalDecorationsOn, setSeasonalDecorations, useSeason, type Season } from "./seasons";
export { VersionArt } from "./VersionArt";
