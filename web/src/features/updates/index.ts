export { UpdateOverlay } from "./UpdateOverlay";
export { UpdatePill } from "./UpdatePill";
export { useUpdaterState } from "./useUpdaterState";
