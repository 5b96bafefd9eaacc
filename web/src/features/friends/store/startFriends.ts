import { orvel } from "@/bridge";
import { unsubscribeAll, type Unsubscribe } from "@/lib";
import { appStore } from "@/state";
import { refresh } from "./friends";
import { friendsStore, type FriendsState } from "./friendsStore";
import { startIdleReporter } from "./idleReporter";

function publishBadges({ friends, incoming, partyInvites, serverInvites }: FriendsState) {
  const unread = friends.reduce((sum, friend) => sum + (friend.unread ?? 0), 0);
  appStore.setState({
    friendsBadge: unread + incoming.length + partyInvites.length,
    serverInviteBadge: serverInvites.length,
  });
}

/** The background work while a player is signed in. */
export function startFriends(): Unsubscribe {
  return unsubscribeAll(
    friendsStore.subscribe(publishBadges),
    startIdleReporter(),
    // Chats are read and requests answered in the game too.
    orvel.game.onState(({ code }) => code !== undefined && void refresh()),
  );
}
