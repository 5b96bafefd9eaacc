import { orvel, selectedAccountId } from "@/bridge";
import { shouldAskWhoPlays } from "@/features/accounts";
import { errorMessage, ignore, setStreamerMode } from "@/lib";
import { prepareCountFormat, serviceApi, setServiceBase } from "@/service";
import { appStore, DEFAULT_VERSION } from "@/state";

export type Boot = { screen: "pick" | "ready" } | { screen: "login"; error?: string };

async function loadBootstrap() {
  await appStore.getState().refreshBootstrap();
  await orvel.presence.configure(appStore.getState().bootstrap?.discordAppId ?? null);
}

async function loadTicketBadge() {
  const { tickets } = await serviceApi.tickets();
  appStore.setState({ ticketBadge: tickets.filter(({ status }) => status === "PENDING").length });
}

async function chooseScreen(): Promise<Boot> {
  const [settings, accounts] = await Promise.all([orvel.settings.get(), orvel.accounts.list()]);
  appStore.setState({ version: settings.lastVersion || DEFAULT_VERSION, accounts });
  setStreamerMode(settings.streamerMode === true);
  setServiceBase(settings.apiBase);
  if (shouldAskWhoPlays(settings, accounts)) return { screen: "pick" };

  // The sign-in screen needs the bootstrap too, so it is fetched however the session turns out.
  const selection = { accountId: selectedAccountId(settings, accounts) };
  const session = await orvel.accounts.session(selection).finally(() => void loadBootstrap().catch(ignore));
  if (!session) return { screen: "login" };

  const { refreshUser, refreshCatalog, refreshLocker } = appStore.getState();
  const refreshed = Promise.all([refreshUser(), refreshCatalog(), refreshLocker()]);
  // The title bar shows the coins as soon as Home renders; their format is made while the service answers instead.
  prepareCountFormat();
  await refreshed;
  loadTicketBadge().catch(ignore);
  return { screen: "ready" };
}

/** Fills the store and says what to show. Never rejects: a failure leads to the sign-in screen, with its message. */
export function boot(): Promise<Boot> {
  return chooseScreen().catch((error: unknown) => ({ screen: "login", error: errorMessage(error) }));
}

let started: Promise<Boot> | undefined;

/** Starts the first boot before the first render, so that its round trips to the native side overlap with it. */
export function startBoot() {
  started = boot();
}

/** The boot that `startBoot` began, once; a fresh one after that, or without it. */
export function takeBoot(): Promise<Boot> {
  const first = started;
  started = undefined;
  return first ?? boot();
}
