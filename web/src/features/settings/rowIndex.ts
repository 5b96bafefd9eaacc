/** Every row of the Settings page under its card, so that the command palette finds them without the page. */
import type { SettingRow } from "./search";

type CardRows = { section: string; rows: Omit<SettingRow, "section">[] };

/** Held to the page by its test. Hints that change with the state are left out. */
const CARDS: CardRows[] = [
  {
    section: "Game performance",
    rows: [
      {
        title: "Graphics profile",
        hint: "Applied the next time the game starts. Max FPS is the one we benchmarked: roughly 20× the FPS of stock Minecraft.",
      },
      {
        title: "Memory",
        hint: "2–4 GB is plenty for PvP. More isn't always better.",
      },
      {
        title: "Java arguments",
        hint: "Optional. For advanced users.",
      },
      {
        title: "Pre-launch command",
        hint: "Runs before the game opens, in the game folder. If it fails, the game doesn't start.",
      },
      {
        title: "Post-exit command",
        hint: "Runs when the game closes, for backups or scripts.",
      },
    ],
  },
  {
    section: "Window",
    rows: [
      {
        title: "Starting resolution",
      },
      {
        title: "Start in fullscreen",
      },
      {
        title: "Borderless window",
        hint: "Fills your screen like fullscreen, but alt-tab is instant and other windows can sit on top",
      },
      {
        title: "Start when I sign in",
        hint: "Opens minimized when you sign in, so updates are ready before you play",
      },
      {
        title: "Desktop notifications",
        hint: "Messages, friend requests, party invites and support replies while the launcher is in the background",
      },
      {
        title: "While playing, alerts show in game",
        hint: "Messages and friend alerts pop up inside Minecraft instead of on your desktop",
      },
      {
        title: "Keep Orvel in the tray",
        hint: "Closing the window leaves Orvel next to the clock, so messages and invites still reach you. Right-click it to quit.",
      },
      {
        title: "Choose an account on start",
        hint: "With more than one account saved, Orvel asks which one to play with each time it opens",
      },
      {
        title: "Language",
        hint: "Auto follows your system language",
      },
      {
        title: "Launcher size",
        hint: "Makes everything in the launcher bigger or smaller",
      },
      {
        title: "Reduce animations",
        hint: "Turns off motion and transitions in the launcher",
      },
      {
        title: "Launcher tour",
        hint: "A one-minute walk through where everything is: playing, versions, FPS, cosmetics and friends",
      },
      {
        title: "Seasonal decorations",
        hint: "Halloween, winter and other seasons decorate the home screen and the startup window",
      },
      {
        title: "When the game starts",
        hint: "What the launcher does while you play",
      },
      {
        title: "Free memory while you play",
        hint: "When Orvel is minimized or hidden during a game, it asks the system to reduce the launcher's memory use. Orvel FM and notifications stay active.",
      },
      {
        title: "Save battery on laptops",
        hint: "When your laptop runs on battery, the game is capped at 60 FPS",
      },
    ],
  },
  {
    section: "Java & files",
    rows: [
      {
        title: "Java",
      },
      {
        title: "Download speed",
        hint: "Limit how fast game files download, so others at home can still stream and play",
      },
      {
        title: "First-time setup",
        hint: "Go through the welcome steps again: version, files from Minecraft, mods and performance.",
      },
      {
        title: "Game folder",
      },
      {
        title: "Game logs",
        hint: "Useful when something goes wrong: attach the latest log to a support ticket",
      },
    ],
  },
  {
    section: "Spotify",
    rows: [
      {
        title: "Link your account",
        hint: "Shows the song, cover and progress in game. Spotify only lets accounts we approve link for now.",
      },
    ],
  },
  {
    section: "Connections",
    rows: [
      {
        title: "Show activity on Discord",
        hint: "Shows your game mode, server, its icon and your party on your Discord profile.",
      },
      {
        title: "Hide it when you're away",
        hint: "After 5 minutes without using your PC, Discord stops showing that you're in the launcher. Playing always shows.",
      },
    ],
  },
  {
    section: "Website account",
    rows: [
      {
        title: "Your account on the website",
        hint: "Support tickets, your profile and coin top-ups. We sign you in from here — no password needed.",
      },
      {
        title: "Sign out everywhere",
        hint: "Signs you out of the website, other launchers and the game on every device. This launcher signs back in on its own.",
      },
    ],
  },
  {
    section: "Streamer mode",
    rows: [
      {
        title: "Hide private info",
        hint: "Blurs your coins, friends, messages and server addresses (hover to peek), turns off desktop notifications and hides the server you're on from Discord.",
      },
    ],
  },
  {
    section: "Game files & versions",
    rows: [
      {
        title: "Repair the game",
        hint: "Checks every file of a version against the official ones and downloads again only what's missing or damaged.",
      },
      {
        title: "Go back to an earlier version",
        hint: "If an update causes problems, install a previous launcher. Your accounts, settings and game files stay.",
      },
    ],
  },
  {
    section: "Storage",
    rows: [
      {
        title: "Space used by Orvel",
        hint: "See what takes up space: game files, worlds, packs, screenshots and logs.",
      },
    ],
  },
  {
    section: "Diagnostics",
    rows: [
      {
        title: "Check everything",
        hint: "Java, free space, the connection to every service, your account and each Minecraft version. Nothing is changed.",
      },
    ],
  },
  {
    section: "Advanced",
    rows: [
      {
        title: "Updates",
      },
      {
        title: "Get beta updates",
        hint: "New versions a few days before everyone else. They can have bugs: turn it off any time and you'll get the next stable one.",
      },
      {
        title: "What's new",
        hint: "The latest changes to Orvel, the same notes you see after an update",
      },
      {
        title: "Send crash reports automatically",
        hint: "When the game crashes, the error (without your name, paths or tokens) goes to the Orvel team so we can fix it faster",
      },
      {
        title: "Back up your settings",
        hint: "Save memory, resolution, profiles and preferences to a file, or load them on another PC",
      },
      {
        title: "Clear launcher cache",
        hint: "Frees space and reloads images. Your accounts, settings and game files stay.",
      },
      {
        title: "Orvel API",
        hint: "Only change this if we asked you to. Requires a launcher restart.",
      },
    ],
  },
  {
    section: "About",
    rows: [
      {
        title: "Copy debug info",
        hint: "Paste it in a support ticket so we can help faster",
      },
    ],
  },
];

export const SETTING_ROWS: SettingRow[] = CARDS.flatMap(({ section, rows }) =>
  rows.map((row) => ({ section, ...row })),
);
