export { longDuration } from "./durations";
export { PlaytimeButton } from "./PlaytimeButton";
export { SessionRecapCard } from "./SessionRecapCard";
