/** A signed-in player with a live connection, for tests. */
import { connectRealtime } from "@/bridge";
import { fakeHost } from "@/bridge/testing";
import { ignore } from "@/lib";
import type { DirectMessage, Friend } from "@/service";
import { resetStores } from "@/state/testing";
import { friendsStore, sortFriends } from "./store/friendsStore";

export const SOCIAL = "/api/v1/social";

export function testFriend(username: string, fields: Partial<Friend> = {}): Friend {
  return { uuid: username.toLowerCase(), username, status: "ONLINE", ...fields };
}

export function fromAda(id: string, fields: Partial<DirectMessage> = {}): DirectMessage {
  return { id, from: "ada", to: "me", body: id, ...fields };
}

export function signInWith(...friends: Friend[]) {
  localStorage.clear();
  resetStores({ user: { uuid: "me", username: "Me", coins: 0 }, route: "friends" });
  friendsStore.setState({ ...friendsStore.getInitialState(), loaded: true, friends: sortFriends(friends) }, true);
  const host = fakeHost({ realtime_start: undefined, realtime_send: undefined });
  connectRealtime(ignore, ignore);
  host.sendOnChannel(host.callsTo("realtime_start")[0]?.events ?? "", { kind: "status", online: true });
  return {
    host,
    sentLive: () => host.callsTo("realtime_send").map(({ payload }) => payload),
    requested: (suffix: string) => host.callsTo("api_request").filter(({ path }) => path === SOCIAL + suffix),
  };
}
