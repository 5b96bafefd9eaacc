/**
 * The words of every row of the Settings page, under its card: the rows show them, and the command palette finds the
 * rows by them while the page itself is not loaded. Where a hint changes with the state, this is the one shown first,
 * and a hint that only the state decides stays with its row. The Connections card's rows belong to that feature.
 */
import { DISCORD_ROWS } from "@/features/connections";
import type { SettingRow } from "./search";

interface Card {
  section: string;
  rows: Record<string, { title: string; hint?: string }>;
}

export const SETTINGS_CARDS = {
  performance: {
    section: "Game performance",
    rows: {
      graphicsProfile: {
        title: "Graphics profile",
        hint: "Applied the next time the game starts. Max FPS is the one we benchmarked: roughly 20× the FPS of stock Minecraft.",
      },
      memory: { title: "Memory", hint: "2–4 GB is plenty for PvP. More isn't always better." },
      javaArguments: { title: "Java arguments", hint: "Optional. For advanced users." },
      preLaunchCommand: {
        title: "Pre-launch command",
        hint: "Runs before the game opens, in the game folder. If it fails, the game doesn't start.",
      },
      postExitCommand: { title: "Post-exit command", hint: "Runs when the game closes, for backups or scripts." },
    },
  },
  window: {
    section: "Window",
    rows: {
      startingResolution: { title: "Starting resolution" },
      startInFullscreen: { title: "Start in fullscreen" },
      borderlessWindow: {
        title: "Borderless window",
        hint: "Fills your screen like fullscreen, but alt-tab is instant and other windows can sit on top",
      },
      startWhenISignIn: {
        title: "Start when I sign in",
        hint: "Opens minimized when you sign in, so updates are ready before you play",
      },
      desktopNotifications: {
        title: "Desktop notifications",
        hint: "Messages, friend requests, party invites and support replies while the launcher is in the background",
      },
      whilePlayingAlertsShowInGame: {
        title: "While playing, alerts show in game",
        hint: "Messages and friend alerts pop up inside Minecraft instead of on your desktop",
      },
      keepOrvelInTheTray: {
        title: "Keep Orvel in the tray",
        hint: "Closing the window leaves Orvel next to the clock, so messages and invites still reach you. Right-click it to quit.",
      },
      chooseAnAccountOnStart: {
        title: "Choose an account on start",
        hint: "With more than one account saved, Orvel asks which one to play with each time it opens",
      },
      language: { title: "Language", hint: "Auto follows your system language" },
      launcherSize: { title: "Launcher size", hint: "Makes everything in the launcher bigger or smaller" },
      reduceAnimations: { title: "Reduce animations", hint: "Turns off motion and transitions in the launcher" },
      launcherTour: {
        title: "Launcher tour",
        hint: "A one-minute walk through where everything is: playing, versions, FPS, cosmetics and friends",
      },
      seasonalDecorations: {
        title: "Seasonal decorations",
        hint: "Halloween, winter and other seasons decorate the home screen and the startup window",
      },
      whenTheGameStarts: { title: "When the game starts", hint: "What the launcher does while you play" },
      freeMemoryWhileYouPlay: {
        title: "Free memory while you play",
        hint: "When Orvel is minimized or hidden during a game, it asks the system to reduce the launcher's memory use. Orvel FM and notifications stay active.",
      },
      saveBatteryOnLaptops: {
        title: "Save battery on laptops",
        hint: "When your laptop runs on battery, the game is capped at 60 FPS",
      },
    },
  },
  javaAndFiles: {
    section: "Java & files",
    rows: {
      java: { title: "Java" },
      downloadSpeed: {
        title: "Download speed",
        hint: "Limit how fast game files download, so others at home can still stream and play",
      },
      firstTimeSetup: {
        title: "First-time setup",
        hint: "Go through the welcome steps again: version, files from Minecraft, mods and performance.",
      },
      gameFolder: { title: "Game folder" },
      gameLogs: {
        title: "Game logs",
        hint: "Useful when something goes wrong: attach the latest log to a support ticket",
      },
    },
  },
  spotify: {
    section: "Spotify",
    rows: {
      linkYourAccount: {
        title: "Link your account",
        hint: "Shows the song, cover and progress in game. Spotify only lets accounts we approve link for now.",
      },
    },
  },
  connections: { section: "Connections", rows: DISCORD_ROWS },
  website: {
    section: "Website account",
    rows: {
      yourAccountOnTheWebsite: {
        title: "Your account on the website",
        hint: "Support tickets, your profile and coin top-ups. We sign you in from here — no password needed.",
      },
      signOutEverywhere: {
        title: "Sign out everywhere",
        hint: "Signs you out of the website, other launchers and the game on every device. This launcher signs back in on its own.",
      },
    },
  },
  streamer: {
    section: "Streamer mode",
    rows: {
      hidePrivateInfo: {
        title: "Hide private info",
        hint: "Blurs your coins, friends, messages and server addresses (hover to peek), turns off desktop notifications and hides the server you're on from Discord.",
      },
    },
  },
  gameFiles: {
    section: "Game files & versions",
    rows: {
      repairTheGame: {
        title: "Repair the game",
        hint: "Checks every file of a version against the official ones and downloads again only what's missing or damaged.",
      },
      goBackToAnEarlierVersion: {
        title: "Go back to an earlier version",
        hint: "If an update causes problems, install a previous launcher. Your accounts, settings and game files stay.",
      },
    },
  },
  storage: {
    section: "Storage",
    rows: {
      spaceUsedByOrvel: {
        title: "Space used by Orvel",
        hint: "See what takes up space: game files, worlds, packs, screenshots and logs.",
      },
    },
  },
  diagnostics: {
    section: "Diagnostics",
    rows: {
      checkEverything: {
        title: "Check everything",
        hint: "Java, free space, the connection to every service, your account and each Minecraft version. Nothing is changed.",
      },
    },
  },
  advanced: {
    section: "Advanced",
    rows: {
      updates: { title: "Updates" },
      getBetaUpdates: {
        title: "Get beta updates",
        hint: "New versions a few days before everyone else. They can have bugs: turn it off any time and you'll get the next stable one.",
      },
      whatsNew: { title: "What's new", hint: "The latest changes to Orvel, the same notes you see after an update" },
      sendCrashReportsAutomatically: {
        title: "Send crash reports automatically",
        hint: "When the game crashes, the error (without your name, paths or tokens) goes to the Orvel team so we can fix it faster",
      },
      backUpYourSettings: {
        title: "Back up your settings",
        hint: "Save memory, resolution, profiles and preferences to a file, or load them on another PC",
      },
      clearLauncherCache: {
        title: "Clear launcher cache",
        hint: "Frees space and reloads images. Your accounts, settings and game files stay.",
      },
      orvelAPI: { title: "Orvel API", hint: "Only change this if we asked you to. Requires a launcher restart." },
    },
  },
  about: {
    section: "About",
    rows: {
      copyDebugInfo: { title: "Copy debug info", hint: "Paste it in a support ticket so we can help faster" },
    },
  },
} satisfies Record<string, Card>;

export const SETTING_ROWS: SettingRow[] = Object.values(SETTINGS_CARDS).flatMap(({ section, rows }) =>
  Object.values(rows).map((row) => ({ section, ...row })),
);
