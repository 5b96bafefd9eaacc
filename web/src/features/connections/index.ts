export { ConnectionsSection } from "./ConnectionsSection";
export { DiscordButton } from "./DiscordButton";
export { DISCORD_ROWS } from "./discordRows";
