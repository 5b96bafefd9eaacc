import { orvel } from "@/bridge";
import { unsubscribeAll, type Unsubscribe } from "@/lib";
import { appStore } from "@/state";
import { refresh } from "./friends";
import { friendsStore, type FriendsState } from "./friendsStore";
import { startIdleReporter } from "./idleReporter";
import { publishWaiting } from "./waiting";

const publishBadges = (state: FriendsState) => appStore.setState(publishWaiting(state));

/** The background work while a player is signed in. */
export function startFriends(): Unsubscribe {
  // What the store took before this started counts too.
  publishBadges(friendsStore.getState());
  return unsubscribeAll(
    friendsStore.subscribe(publishBadges),
    startIdleReporter(),
    // Chats are read and requests answered in the game too.
    orvel.game.onState(({ code }) => code !== undefined && void refresh()),
  );
}
