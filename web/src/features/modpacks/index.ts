export { ModpacksTab } from "./ModpacksTab";
export { useModpacks } from "./useModpacks";
export { fitsLoader, storedName } from "./rules";
