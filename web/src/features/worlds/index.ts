export { WorldsTab } from "./WorldsTab";
