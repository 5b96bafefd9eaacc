import { appStore, startGame } from "@/state";

// prettier-ignore
export const KNOWN_GAME_VERSIONS = [
  "1.8.9", "1.8.8", "1.7.10", "1.12.2", "1.16.5", "1.21.11", "1.21.1", "1.20.4", "1.20.1", "1.19.4", "1.18.2", "1.17.1",
  "26.3", "26.2", "26.1.2", "26.1.1", "26.1",
  "1.21.10", "1.21.9", "1.21.8", "1.21.7", "1.21.6", "1.21.5", "1.21.4", "1.21.3", "1.21.2", "1.21",
  "1.20.6", "1.20.5", "1.20.3", "1.20.2", "1.20", "1.19.3", "1.19.2", "1.19.1", "1.19", "1.18.1", "1.18", "1.17",
  "1.16.4", "1.16.3", "1.16.2", "1.16.1", "1.16", "1.8.7", "1.8.6", "1.8.5", "1.8.4", "1.8.3", "1.8.2", "1.8.1", "1.8",
];

export function isKnownGameVersion(version: string | null | undefined): version is string {
  return KNOWN_GAME_VERSIONS.includes(version ?? "");
}

/** Starts the game where a friend plays: on their version if it is a known one, else on the player's own. */
export function joinFriend({ server, version }: { server?: string | null; version?: string | null }, failure?: string) {
  return startGame(isKnownGameVersion(version) ? version : appStore.getState().version, { server, failure });
}
