import { watchForChanges } from "@/lib";
import { invoke } from "../invoke";
import type { Account, Settings, SkinVariant } from "../types";
import { settings } from "./settings";

const WATCH_INTERVAL_MS = 2500;

export function selectedAccountId({ tauriAccountId }: Pick<Settings, "tauriAccountId">, listed: Account[]) {
  const chosen = listed.find((account) => account.id === tauriAccountId);
  return (chosen ?? defaultAccount(listed))?.id ?? null;
}

function defaultAccount(listed: Account[]): Account | undefined {
  return listed.find((account) => account.active) ?? listed[0];
}

/** The settings and the accounts, with the account that they select. */
export async function readSelection() {
  const [current, listed] = await Promise.all([settings.get(), invoke("accounts_list")]);
  return { settings: current, accounts: listed, accountId: selectedAccountId(current, listed) };
}

async function list(): Promise<Account[]> {
  const selection = await readSelection();
  return selection.accounts.map((account) => ({ ...account, active: account.id === selection.accountId }));
}

async function choose(account: Account | undefined): Promise<Account[]> {
  await settings.set({ tauriAccountId: account?.id ?? null });
  return list();
}

/** The selected account's session. A caller that has just read the selection passes it, which spares a round trip. */
async function session(known?: { accountId: string | null }) {
  const { accountId } = known ?? (await readSelection());
  return accountId === null ? null : invoke("accounts_session", { accountId });
}

async function remove(id: string) {
  const { accountId } = await readSelection();
  const remaining = await invoke("remove_local_account", { id });
  return id === accountId ? choose(defaultAccount(remaining)) : list();
}

/** With `keep`, the account is added without becoming the chosen one. */
async function addOffline(username: string, recoveryCode?: string | null, keep = false) {
  const listed = await invoke("accounts_add_offline", { username, recoveryCode });
  const added = listed.find(({ type, name }) => type === "offline" && name.toLowerCase() === username.toLowerCase());
  return added && !keep ? choose(added) : list();
}

async function setActive(id: string) {
  const account = (await invoke("accounts_list")).find((listed) => listed.id === id);
  if (!account) throw new Error("The selected account is no longer available.");
  return choose(account);
}

function onChanged(onChange: () => void) {
  return watchForChanges({
    read: async () => (await list()).map(({ id, name, type, active }) => ({ id, name, type, active })),
    intervalMs: WATCH_INTERVAL_MS,
    failure: "Could not check for local account changes:",
    onChange,
  });
}

const chooseLast = (listed: Account[]) => choose(listed.at(-1));

export const accounts = {
  list,
  session,
  renewOrvel: () => invoke("renew_session").then(() => null),
  recoveryCode: (id: string) => invoke("recovery_code", { id }),
  addWithPassword: (username: string, password: string) =>
    invoke("add_with_password", { username, password }).then(chooseLast),
  /** Null removes the password. */
  setPassword: async (id: string, password: string | null) => ({
    password: await invoke("set_password", { id, password }),
  }),
  transferGuest: (id: string) => invoke("transfer_guest", { id }),
  remove,
  addMicrosoft: () => invoke("accounts_add_microsoft").then(chooseLast),
  addOffline,
  setActive,
  onChanged,
};

export const skin = {
  /** Answers null when the player cancelled the file dialog. */
  async upload(variant: SkinVariant) {
    const { accountId } = await readSelection();
    return invoke("upload_skin", { variant, accountId });
  },
};
