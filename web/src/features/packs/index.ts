export { PacksTab } from "./PacksTab";
