export { LayoutsTab } from "./LayoutsTab";
