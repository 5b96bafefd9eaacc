/** What waits for the player on the service. The Friends badges count it and the inbox lists it, one list for both. */
import type { Player } from "@/service";
import { go, type NoticeCategory, type WaitingNotice } from "@/state";
import { friendsStore, type FriendsState } from "./friendsStore";

export const showFriends = () => go("friends");

/** The Friends page, open at the chat with this friend. */
export function showChat(uuid: string) {
  friendsStore.setState({ reading: uuid });
  showFriends();
}

const unreadText = (count: number) => (count === 1 ? "1 unread message" : `${count} unread messages`);

function waitingFrom(from: Player, key: string, cat: NoticeCategory, title: string, body: string): WaitingNotice {
  return { key, title, body, cat, uuid: from.uuid, count: 1, onRailOnly: false, open: showFriends };
}

export function waitingNotices({ friends, incoming, partyInvites, serverInvites }: FriendsState): WaitingNotice[] {
  const unread = friends.filter((friend) => (friend.unread ?? 0) > 0);
  return [
    ...incoming.map((player) =>
      waitingFrom(
        player,
        `request ${player.uuid}`,
        "request",
        "Friend request",
        `${player.username} wants to be friends.`,
      ),
    ),
    ...unread.map(({ unread: count = 0, ...friend }) => ({
      ...waitingFrom(friend, `chat ${friend.uuid}`, "message", friend.username, unreadText(count)),
      count,
      open: () => showChat(friend.uuid),
    })),
    ...partyInvites.map(({ partyId, from }) =>
      waitingFrom(from, `party ${partyId}`, "party", "Party invite", `${from.username} invited you to their party.`),
    ),
    ...serverInvites.map(({ id, from, server }) => ({
      ...waitingFrom(
        from,
        `server ${id}`,
        "party",
        "Server invite",
        `${from.username} invited you to play on ${server}.`,
      ),
      onRailOnly: true,
    })),
  ];
}

const countOf = (notices: WaitingNotice[]) => notices.reduce((sum, notice) => sum + notice.count, 0);

/** The badges are the sums of the list, so that the Friends icon and the inbox never tell two stories. */
export function publishWaiting(state: FriendsState) {
  const waiting = waitingNotices(state);
  return {
    waiting,
    friendsBadge: countOf(waiting.filter((notice) => !notice.onRailOnly)),
    serverInviteBadge: countOf(waiting.filter((notice) => notice.onRailOnly)),
  };
}
