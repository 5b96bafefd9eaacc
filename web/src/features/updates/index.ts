export { UpdateOverlay } from "./UpdateOverlay";
export { UpdatePill } from "./UpdatePill";
export { useStartupUpdate, useUpdaterState } from "./useUpdaterState";
