export { ConnectionsSection } from "./ConnectionsSection";
export { DiscordButton } from "./DiscordButton";
