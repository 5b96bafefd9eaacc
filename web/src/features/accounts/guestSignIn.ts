import { orvel } from "@/bridge";
import { isPlayerName, MIN_PASSWORD_LENGTH, NAME_RULE } from "./rules";

/** What the guest form asks for besides the name. */
export type GuestMode = "new-account" | "password" | "recovery-code" | "name-only";

export interface GuestEntry {
  mode: GuestMode;
  name: string;
  password: string;
  confirmation: string;
  recoveryCode: string;
}

async function addNewGuest({ name, password, confirmation }: GuestEntry) {
  if (password && password.length < MIN_PASSWORD_LENGTH) throw new Error("Use at least 8 characters for the password.");
  if (password && password !== confirmation) throw new Error("The passwords don't match.");
  const accounts = await orvel.accounts.addOffline(name);
  const added = accounts.find(({ active, type }) => active && type === "offline");
  if (password && added) await orvel.accounts.setPassword(added.id, password);
}

/** Checks the form and adds the account. Rejects with the sentence to show. */
export async function signInAsGuest(entry: GuestEntry): Promise<unknown> {
  const { mode, name, password, recoveryCode } = entry;
  if (!isPlayerName(name)) throw new Error(NAME_RULE);
  switch (mode) {
    case "new-account":
      return addNewGuest(entry);
    case "password":
      if (!password) throw new Error("Enter the password of this account.");
      return orvel.accounts.addWithPassword(name, password);
    case "recovery-code":
      return orvel.accounts.addOffline(name, recoveryCode.trim() || undefined);
    case "name-only":
      return orvel.accounts.addOffline(name);
  }
}
