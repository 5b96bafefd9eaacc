import { signInRedirect } from "../../sandbox/public/microsoft";
import type { Account } from "./commands";
import type { Launcher } from "./launcher";

export const MICROSOFT_NAME = "Juniper";

/** Makes the next sign-in window end as if the player had picked that account. */
export function pickInSignInWindow(launcher: Launcher, name = MICROSOFT_NAME): void {
  const address = signInRedirect(launcher.sandbox, "https://login.live.com/?state=STATE", name);
  launcher.send({ signIn: address.replace("STATE", "{state}") });
}

/** Adds a Microsoft account and selects it, as the sign-in screen does. */
export async function signInWithMicrosoft(launcher: Launcher, name = MICROSOFT_NAME): Promise<Account> {
  pickInSignInWindow(launcher, name);
  const account = (await launcher.call<Account[]>("accounts_add_microsoft")).at(-1);
  if (!account) throw new Error(`${name} is missing from the accounts.`);
  await launcher.call("settings_set", { patch: { tauriAccountId: account.id } });
  return account;
}
