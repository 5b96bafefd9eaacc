export { ModpacksTab } from "./ModpacksTab";
export { useModpacks } from "./useModpacks";
