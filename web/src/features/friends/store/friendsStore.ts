/** The player's social life, as the service last described it. The files beside this one change it. */
import { createStore, useStore } from "zustand";
import type { Friend, Party, Player, Presence, SocialSettings } from "@/service";
import type { ChatMessage } from "./chatMessage";
import { noteLiveFields } from "./liveChanges";

export interface PartyInvite {
  partyId: string;
  from: Player;
  expiresAt: number;
}

export interface ServerInvite {
  id: string;
  from: Player;
  server: string;
  version: string | null;
  expiresAt: number;
}

export interface PartyChatItem {
  key: number;
  /** Missing on a notice. */
  from?: Player;
  body: string;
  at: number;
}

export interface Conversation {
  messages: ChatMessage[];
  /** The history has arrived. Until then it holds only what was sent and received since it was opened. */
  loaded: boolean;
}

export interface FriendsState {
  loaded: boolean;
  /** Always in `sortFriends` order. */
  friends: Friend[];
  incoming: Player[];
  outgoing: Player[];
  blocked: Player[];
  settings: SocialSettings;
  /** Until when each friend shows as typing. */
  typing: Record<string, number>;
  party: Party | null;
  partyInvites: PartyInvite[];
  serverInvites: ServerInvite[];
  partyChat: PartyChatItem[];
  conversations: Record<string, Conversation>;
  /** The friend whose chat is open. */
  reading: string | null;
}

export const friendsStore = createStore<FriendsState>(() => ({
  loaded: false,
  friends: [],
  incoming: [],
  outgoing: [],
  blocked: [],
  settings: { friendRequests: "EVERYONE", shareServer: true, readReceipts: true },
  typing: {},
  party: null,
  partyInvites: [],
  serverInvites: [],
  partyChat: [],
  conversations: {},
  reading: null,
}));

/** The selector must answer a stored value, not a new object or list. */
export function useFriends<T>(selector: (state: FriendsState) => T): T {
  return useStore(friendsStore, selector);
}

const STATUS_RANK = { IN_GAME: 0, ONLINE: 1, OFFLINE: 2 };
const byName = new Intl.Collator("en").compare;

export const statusOf = ({ status }: Presence) => status ?? "OFFLINE";
export const isOnline = (player: Presence) => statusOf(player) !== "OFFLINE";

function friendOrder(a: Friend, b: Friend): number {
  return (
    Number(b.favorite ?? false) - Number(a.favorite ?? false) ||
    STATUS_RANK[statusOf(a)] - STATUS_RANK[statusOf(b)] ||
    byName(a.username, b.username)
  );
}

export function sortFriends(friends: Friend[]): Friend[] {
  return friends.toSorted(friendOrder);
}

/**
 * The sorted `friends` with the one at `index` replaced by `changed`, moved to its place: one search in place of a
 * sort of the whole list, which a thousand friends' presence would otherwise cost on every change. Among equals it
 * keeps the order that a stable sort would.
 */
function withFriendMoved(friends: Friend[], index: number, changed: Friend): Friend[] {
  const others = friends.toSpliced(index, 1);
  const goesBefore = (place: number) => {
    const order = friendOrder(others[place] as Friend, changed);
    return order < 0 || (order === 0 && place < index);
  };
  let [low, high] = [0, others.length];
  while (low < high) {
    const middle = (low + high) >> 1;
    if (goesBefore(middle)) low = middle + 1;
    else high = middle;
  }
  return others.toSpliced(low, 0, changed);
}

export function findFriend(uuid: string): Friend | undefined {
  return friendsStore.getState().friends.find((friend) => friend.uuid === uuid);
}

/** Where the live changes of a friend's fields are noted. */
export const friendFields = (uuid: string) => `friend:${uuid}:`;

/** A live change, which a reading asked for before it keeps. Answers how to take it back. */
export function updateFriend(uuid: string, change: Partial<Friend>): () => void {
  friendsStore.setState(({ friends }) => {
    const index = friends.findIndex((friend) => friend.uuid === uuid);
    const friend = friends[index];
    const changes = friend && Object.entries(change).some(([field, value]) => friend[field as keyof Friend] !== value);
    return changes ? { friends: withFriendMoved(friends, index, { ...friend, ...change }) } : {};
  });
  return noteLiveFields(friendFields(uuid), change);
}
