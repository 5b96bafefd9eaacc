export { HomePage } from "./HomePage";
export { MaintenanceBanner } from "./MaintenanceBanner";
export { MiniMarkdown } from "./MiniMarkdown";
export { PlayButton } from "./PlayButton";
