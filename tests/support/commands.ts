export const GUEST_NAME = "Robin";

export interface Account {
  id: string;
  name: string;
  type: "microsoft" | "offline";
  skinUrl: string | null;
  active: boolean;
}

/** Whatever can call the launcher's commands: `orvel-drive` or the real window. */
export interface Caller {
  call<Reply = unknown>(command: string, args?: object): Promise<Reply>;
}

/** Adds a guest account and selects it, as the sign-in screen does. */
export async function addGuest(launcher: Caller, username: string): Promise<Account> {
  const accounts = await launcher.call<Account[]>("accounts_add_offline", { username });
  const account = accounts.find(({ name }) => name === username);
  if (!account) throw new Error(`${username} is missing from the accounts.`);
  await launcher.call("settings_set", { patch: { tauriAccountId: account.id } });
  return account;
}
