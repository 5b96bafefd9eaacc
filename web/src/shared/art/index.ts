export { LandscapeBackdrop } from "./LandscapeBackdrop";
export { SeasonChip } from "./SeasonChip";
export { SeasonDecorations } from "./SeasonDecorations";
export { activeSeason, seasonalDecorationsOn, setSeasonalDecorations, useSeason, type Season } from "./seasons";
export { Sparks } from "./Sparks";
export { VersionArt } from "./VersionArt";
