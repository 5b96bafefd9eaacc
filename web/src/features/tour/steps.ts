/** The tour's steps. Each names its element by `data-tour`, which the translator leaves alone in every language. */
import type { Route } from "@/state";

export interface TourStep {
  route?: Route;
  /** The `data-tour` value of the element to highlight. */
  target?: string;
  title: string;
  text: string;
  /** Room around the highlighted element. */
  padding?: number;
}

export const DEFAULT_PADDING = 6;

/** One line a step. */
// prettier-ignore
export const TOUR_STEPS: TourStep[] = [
  { title: "Welcome to Orvel Client", text: "A quick tour of where everything is. It takes less than a minute, and you can open it again from Settings." },
  { route: "home", target: "launch", title: "Launch the game", text: "Press here to play. The first time, Orvel downloads and sets up everything by itself." },
  { route: "home", target: "version", title: "Pick your version", text: "1.8.9 for PvP, or any other version. Your mods, settings and cosmetics come along." },
  { route: "settings", target: "fps", padding: 10, title: "Boost your FPS", text: "Choose Max FPS here: it turns off what costs the most frames and applies the next time you launch. In game you can fine-tune it in Right Shift, Settings, Performance." },
  { route: "home", target: "locker", title: "Your cosmetics", text: "Capes, wings, hats and more. What you equip here shows up in game right away." },
  { route: "home", target: "friends", title: "Friends and party", text: "Add friends, chat, call and join the server they're on with one click." },
  { route: "home", target: "quickplay", title: "Quick play", text: "Jump straight into a server from here. Orvel starts the game and connects you." },
  { route: "home", target: "search", title: "Search anything", text: "Ctrl + K finds mods, settings, servers and players." },
  { route: "home", title: "You're all set", text: "In game, press Right Shift to open the Orvel menu: mods, HUD layout, cosmetics and performance options." },
];

export const tourSelector = (target: string) => `[data-tour="${target}"]`;
