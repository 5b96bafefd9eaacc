export { VersionPickerButton } from "./VersionPickerButton";
export { VersionsPage } from "./VersionsPage";
