/** What other pages share with the store. The page itself is loaded on its first visit. */
export { CosmeticCard } from "./CosmeticCard";
export { CountChip } from "./CountChip";
export { useRequestedCosmetic } from "./useRequestedCosmetic";
export * from "./vocabulary";
export { cosmeticsInPalette } from "./paletteEntries";
