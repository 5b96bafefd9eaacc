import { PLAYER_NAME_LENGTH } from "@/lib";
import type { AppState } from "@/state";

export const MAX_NAME_LENGTH = PLAYER_NAME_LENGTH.max;
export const MIN_PASSWORD_LENGTH = 8;
export const NAME_RULE = "Names must be 3–16 letters, numbers or underscores";

export function isPlayerName(name: string): boolean {
  return /^\w{3,16}$/.test(name);
}

export function guestsAllowed({ bootstrap }: AppState): boolean {
  return Boolean(bootstrap?.guestAccounts || bootstrap?.offlineAuth);
}
