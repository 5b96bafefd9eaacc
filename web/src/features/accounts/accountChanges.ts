/** A change of the chosen account reloads the page, so that the boot starts over with it. */
import { orvel, type Account, type Settings } from "@/bridge";
import { logFailure, reloadPage, sessionStore, type Unsubscribe } from "@/lib";
import { appStore } from "@/state";

const PICKED_KEY = "orvel:account-picked";

let changesUnderWay = 0;

/** Reloads once `change` has succeeded. */
export async function changeAccount(change: () => Promise<unknown>) {
  changesUnderWay++;
  try {
    await change();
    reloadPage();
  } finally {
    changesUnderWay--;
  }
}

/** A change made in the picker, which then stays away until the launcher is started again. */
export async function pickAccount(change: () => Promise<unknown>) {
  sessionStore.setFlag(PICKED_KEY, true);
  try {
    await changeAccount(change);
  } catch (error) {
    sessionStore.remove(PICKED_KEY);
    throw error;
  }
}

export function shouldAskWhoPlays(settings: Settings, accounts: Account[]): boolean {
  return accounts.length >= 2 && settings.accountPicker !== false && !sessionStore.getFlag(PICKED_KEY);
}

const activeId = (accounts: Account[]) => accounts.find((account) => account.active)?.id;

async function followAccounts() {
  const accounts = await orvel.accounts.list();
  // Reloading now would cut a change of several steps short, such as a new guest who still lacks the password.
  if (changesUnderWay > 0) return;
  if (activeId(accounts) === activeId(appStore.getState().accounts)) appStore.setState({ accounts });
  else reloadPage();
}

/** Follows changes that were made elsewhere, such as in the game. */
export function watchAccounts(): Unsubscribe {
  return orvel.accounts.onChanged(() => void followAccounts().catch(logFailure("Could not read the accounts:")));
}
