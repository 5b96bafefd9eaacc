export { VersionPickerButton } from "./VersionPickerButton";
