export { ModpacksTab } from "./ModpacksTab";
export { useModpacks } from "./useModpacks";
export { fitsLoader } from "./rules";
