/** The words of the Discord rows, which the Settings page lists for the command palette too. */
export const DISCORD_ROWS = {
  showActivity: {
    title: "Show activity on Discord",
    hint: "Shows your game mode, server, its icon and your party on your Discord profile.",
  },
  hideWhenAway: {
    title: "Hide it when you're away",
    hint: "After 5 minutes without using your PC, Discord stops showing that you're in the launcher. Playing always shows.",
  },
};
