/** What the command palette lists of its own, and all that it lists, rebuilt whenever what it is made of changes. */
import {
  ArrowUpCircle,
  Coins,
  Copy,
  FolderOpen,
  House,
  Images,
  Keyboard,
  LifeBuoy,
  Play,
  Puzzle,
  Repeat,
  ScrollText,
  Server,
  Settings,
  Shirt,
  ShoppingBag,
  Square,
  Users,
  Zap,
  type LucideIcon,
} from "lucide-react";
import { orvel, type ModEntry } from "@/bridge";
import { emitPageEvent } from "@/lib";
import type { ListedServer } from "@/service";
import {
  appStore,
  copyWithToast,
  go,
  PALETTE_GROUPS,
  paletteContributions,
  RAIL_ITEMS,
  startGame,
  toast,
  toastError,
  type PaletteContribution,
  type PaletteEntry,
  type PaletteFacts,
  type Route,
} from "@/state";

/** The two versions that most players go back and forth between. */
const SWITCH_PAIR = ["1.8.9", "1.7.10"] as const;

function play(version: string, server: string | null = null) {
  void startGame(version, { server });
}

function openLogs(version: string) {
  orvel.app.openLogs(version).catch(() => toast("No logs yet", `Play ${version} once first.`));
}

function checkForUpdates() {
  orvel.updater.check().catch(toastError("Couldn't check for updates"));
  toast("Checking for updates", "We'll let you know if there's a new version.");
}

function gameActions({ game, version }: PaletteFacts): PaletteEntry[] {
  if (game.phase === "running") {
    return [
      {
        id: "stop",
        group: "Actions",
        label: "Close the game",
        keywords: "kill quit stop",
        icon: Square,
        run: () => orvel.game.kill().catch(toastError("Couldn't close the game")),
      },
    ];
  }
  return [
    {
      id: "play",
      group: "Actions",
      label: `Play ${version}`,
      keywords: "launch start game",
      icon: Play,
      run: () => play(version),
    },
  ];
}

function actions(facts: PaletteFacts): PaletteEntry[] {
  const { version } = facts;
  const other = version === SWITCH_PAIR[0] ? SWITCH_PAIR[1] : SWITCH_PAIR[0];
  // prettier-ignore
  const rest: Omit<PaletteEntry, "group">[] = [
    { id: "version", label: `Switch to ${other}`, keywords: "version change", icon: Repeat, run: () => appStore.getState().setVersion(other) },
    { id: "coins", label: "Buy coins", keywords: "top up money pay", icon: Coins, run: () => appStore.getState().openCoins(true) },
    { id: "folder", label: "Open game folder", keywords: "files mods directory", icon: FolderOpen, run: () => orvel.app.openGameDir().catch(toastError("Couldn't open the folder")) },
    { id: "logs", label: "Open game logs", keywords: "crash latest log", icon: ScrollText, run: () => openLogs(version) },
    { id: "keys", label: "Keyboard shortcuts", hint: "?", hintKind: "keys", keywords: "hotkeys keys help", icon: Keyboard, run: () => emitPageEvent("orvel:shortcuts") },
    { id: "update", label: "Check for launcher updates", keywords: "updater version", icon: ArrowUpCircle, run: checkForUpdates },
  ];
  return [...gameActions(facts), ...rest.map((entry): PaletteEntry => ({ ...entry, group: "Actions" }))];
}

/** One line a page. */
// prettier-ignore
const PAGES: { route: Route; label: string; keywords: string; icon: LucideIcon }[] = [
  { route: "home", label: "Home", keywords: "play start news", icon: House },
  { route: "friends", label: "Friends", keywords: "party chat messages call", icon: Users },
  { route: "servers", label: "Servers", keywords: "multiplayer join", icon: Server },
  { route: "store", label: "Store", keywords: "shop buy cosmetics capes wings", icon: ShoppingBag },
  { route: "locker", label: "Locker", keywords: "outfit equip wear", icon: Shirt },
  { route: "mods", label: "Mods", keywords: "fabric modrinth jar install profiles", icon: Puzzle },
  { route: "shots", label: "Screenshots", keywords: "images pictures", icon: Images },
  { route: "support", label: "Support", keywords: "help ticket bug", icon: LifeBuoy },
  { route: "settings", label: "Settings", keywords: "options java memory spotify", icon: Settings },
];

/** Ctrl with a number opens a rail item on the tab it last showed, so only the items without tabs get a key. */
export function navigationKeyOf(route: Route): string | undefined {
  const position = RAIL_ITEMS.findIndex((item) => item.id === route && !item.tabs);
  return position < 0 ? undefined : `Ctrl ${position + 1}`;
}

function pages(): PaletteEntry[] {
  return PAGES.map(({ route, label, keywords, icon }) => ({
    id: `go-${route}`,
    group: "Go to",
    label,
    hint: navigationKeyOf(route),
    hintKind: "keys",
    keywords,
    icon,
    run: () => go(route),
  }));
}

function servers(list: ListedServer[], version: string): PaletteEntry[] {
  return list.flatMap(({ id, name, address, tags }) => [
    {
      id: `srv-${id}`,
      group: "Servers",
      label: `Play on ${name}`,
      hint: address,
      hintKind: "data",
      keywords: [address, ...tags].join(" "),
      icon: Zap,
      run: () => play(version, address),
    },
    {
      id: `copy-${id}`,
      group: "Servers",
      label: `Copy ${name} address`,
      hint: address,
      hintKind: "data",
      keywords: address,
      icon: Copy,
      run: () => copyWithToast(address, "Address copied", address),
    },
  ]);
}

function modEntries(mods: ModEntry[], version: string): PaletteEntry[] {
  return mods.map(({ file, id, name, version: modVersion, icon }) => ({
    id: `mod-${file}`,
    group: "Mods",
    label: name,
    named: true,
    hint: modVersion || undefined,
    hintKind: "data",
    keywords: `${id} ${file}`,
    icon: icon ? { picture: icon } : Puzzle,
    run() {
      appStore.setState({ openMod: { version, file } });
      go("mods");
    },
  }));
}

const groupRank = (entry: PaletteEntry) => PALETTE_GROUPS.indexOf(entry.group);

/** Every entry, the palette's own and those the features contribute, in the order that it lists equal matches. */
export function paletteEntries(
  facts: PaletteFacts,
  contributions: readonly PaletteContribution[] = paletteContributions(),
): PaletteEntry[] {
  const own = [
    ...actions(facts),
    ...pages(),
    ...servers(facts.servers, facts.version),
    ...modEntries(facts.mods, facts.version),
  ];
  const contributed = contributions.flatMap((contribution) => contribution.entries(facts));
  return [...own, ...contributed].sort((left, right) => groupRank(left) - groupRank(right));
}
