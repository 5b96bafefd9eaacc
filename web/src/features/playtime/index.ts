export { longDuration } from "./durations";
export { PlaytimeButton } from "./PlaytimeButton";
