import { createStore, useStore, type StateCreator } from "zustand";
import { orvel, type Account, type BisectStatus, type SessionRecap, type TaskProgress } from "@/bridge";
import { ignore } from "@/lib";
import { serviceApi, type Bootstrap, type Cosmetic, type Locker, type User } from "@/service";
import { createNavigation, type NavigationState } from "./navigation";
import { createNotices, type NoticeState, type WaitingNotice } from "./notices";

export const DEFAULT_VERSION = "1.8.9";

export type GamePhase =
  { phase: "idle" } | ({ phase: "preparing" } & TaskProgress) | { phase: "running"; count: number };

export interface Crash {
  code: number;
  log: string;
  /** The instance that crashed, which need not be the selected one. */
  version: string;
}

interface LauncherState {
  accounts: Account[];
  user: User | null;
  /** Whether the realtime connection is up. */
  online: boolean;
  bootstrap: Bootstrap | null;
  catalog: Cosmetic[];
  locker: Locker | null;
  game: GamePhase;
  /** The instance id that the play button starts. */
  version: string;
  coinsModal: boolean;
  accountMenu: boolean;
  /** A just-uploaded skin, shown until the service has it. */
  skinOverride: string | null;
  crash: Crash | null;
  bisect: BisectStatus | null;
  recap: SessionRecap | null;
  /** A ticket number for the Support page to open. */
  openTicket: number | null;
  /** The ticket that the Support page shows, whose replies arrive in view. */
  shownTicket: number | null;
  /** The number of support tickets with news. */
  ticketBadge: number;
  /** Unread messages, friend requests and party invites. Shown on the rail and on the taskbar. */
  friendsBadge: number;
  /** Invites to a server, which only the rail counts. */
  serverInviteBadge: number;
  /** What the two badges count, one by one, for the inbox to list. */
  waiting: WaitingNotice[];
  /** A cosmetic id for the Store or Locker page to open. */
  openCosmetic: string | null;
  /** The English title of a row for the Settings page to show. */
  openSetting: string | null;
  /** A mod for the Mods page to show, by its profile and file. */
  openMod: { version: string; file: string } | null;
  setVersion(version: string): void;
  refreshUser(): Promise<void>;
  refreshCatalog(): Promise<void>;
  /** Also marks the catalogue's items as owned or not. */
  setLocker(locker: Locker): void;
  refreshLocker(): Promise<void>;
  refreshBootstrap(): Promise<void>;
  openCoins(open: boolean): void;
  openAccountMenu(open: boolean): void;
}

const createLauncherState: StateCreator<LauncherState> = (set, get) => ({
  accounts: [],
  user: null,
  online: false,
  bootstrap: null,
  catalog: [],
  locker: null,
  game: { phase: "idle" },
  version: DEFAULT_VERSION,
  coinsModal: false,
  accountMenu: false,
  skinOverride: null,
  crash: null,
  bisect: null,
  recap: null,
  openTicket: null,
  shownTicket: null,
  ticketBadge: 0,
  friendsBadge: 0,
  serverInviteBadge: 0,
  waiting: [],
  openCosmetic: null,
  openSetting: null,
  openMod: null,
  setVersion(version) {
    set({ version });
    orvel.settings.set({ lastVersion: version }).catch(ignore);
  },
  refreshUser: async () => set({ user: (await serviceApi.me()).user }),
  refreshCatalog: async () => set({ catalog: (await serviceApi.catalog()).items }),
  setLocker(locker) {
    const ownedIds = new Set(locker.owned.map(({ id }) => id));
    set({ locker, catalog: get().catalog.map((item) => ({ ...item, owned: ownedIds.has(item.id) })) });
  },
  refreshLocker: async () => get().setLocker(await serviceApi.locker()),
  refreshBootstrap: async () => set({ bootstrap: await serviceApi.bootstrap() }),
  openCoins: (coinsModal) => set({ coinsModal }),
  openAccountMenu: (accountMenu) => set({ accountMenu }),
});

export type AppState = LauncherState & NavigationState & NoticeState;

/** The state that the pages share. Components read it with `useApp`. */
export const appStore = createStore<AppState>()((...store) => ({
  ...createLauncherState(...store),
  ...createNavigation(...store),
  ...createNotices(...store),
}));

/** The selector must answer a stored value, not a new object or list. */
export function useApp<T>(selector: (state: AppState) => T): T {
  return useStore(appStore, selector);
}
