/** The friends list and what the player does to it. A change that shows at once is not taken back when it fails. */
import { ignore, logFailure } from "@/lib";
import {
  socialApi,
  type Friend,
  type Player,
  type Presence,
  type ReportReason,
  type SocialOverview,
  type SocialSettings,
} from "@/service";
import { toast, toastError } from "@/state";
import { markRead } from "./chat";
import { findFriend, friendsStore, sortFriends, updateFriend } from "./friendsStore";
import { changedSince, forgetLiveChangesUpTo, liveChangesMade, noteLiveChange } from "./liveChanges";
import { setParty } from "./party";
import { answeredInvites } from "./serverInvites";

let refreshesStarted = 0;
let newestShown = 0;

const presenceKey = (uuid: string) => `presence:${uuid}`;

function presenceOf({ status, server, version, mode, statusText }: Presence): Presence {
  return { status, server, version, mode, statusText };
}

export function updatePresence(uuid: string, presence: Presence) {
  updateFriend(uuid, presenceOf(presence));
  noteLiveChange(presenceKey(uuid));
}

/** The service's friends as read at the mark `asked`, with what their presence has said since. */
function withLivePresence(friends: Friend[], asked: number): Friend[] {
  return friends.map((friend) => {
    const shown = changedSince(presenceKey(friend.uuid), asked) && findFriend(friend.uuid);
    return shown ? { ...friend, ...presenceOf(shown) } : friend;
  });
}

function showOverview(overview: SocialOverview, asked: number) {
  const { friends, incoming, outgoing, blocked, settings, party, invites } = overview;
  const serverInvites = answeredInvites(invites ?? [], asked);
  const lists = { friends: sortFriends(withLivePresence(friends, asked)), incoming, outgoing, blocked, serverInvites };
  forgetLiveChangesUpTo(asked);
  friendsStore.setState({ ...lists, settings, loaded: true });
  setParty(party);
  const { reading } = friendsStore.getState();
  if (reading) markRead(reading);
}

/** Reads everything again. Never rejects. */
export async function refresh() {
  const request = ++refreshesStarted;
  const asked = liveChangesMade();
  const overview = await socialApi.overview().catch(logFailure("social refresh failed:"));
  if (!overview || request < newestShown) return;
  newestShown = request;
  showOverview(overview, asked);
}

export function loadFriendsOnce() {
  if (!friendsStore.getState().loaded) void refresh();
}

export function addFriend(name: string) {
  return socialApi.requestFriend(name).then(({ status, username }) => {
    toast(status === "friends" ? "You're now friends" : "Request sent", username);
    return refresh();
  }, toastError("Couldn't add friend"));
}

export const accept = (uuid: string) => socialApi.acceptFriend(uuid).then(refresh, toastError("Couldn't accept"));

/** Ends a friendship, or a request in either direction. */
export const remove = (uuid: string) => socialApi.removeFriend(uuid).then(refresh, toastError("Couldn't update"));

export const unblock = (uuid: string) => socialApi.unblock(uuid).then(refresh, toastError("Couldn't unblock"));

export function block(name: string) {
  return socialApi.block(name).then(() => {
    toast("Blocked", `${name} can't message, call or invite you anymore.`);
    return refresh();
  }, toastError("Couldn't block"));
}

export function report({ uuid, username }: Player, reason: ReportReason) {
  const thank = () =>
    toast("Report sent", `Thanks. The Orvel team will look into ${username}.`, "info", { cat: "support" });
  return socialApi.report(uuid, username, reason).then(thank, toastError("Couldn't send the report"));
}

export function favorite(uuid: string, on: boolean) {
  updateFriend(uuid, { favorite: on });
  return socialApi.favorite(uuid, on).catch(toastError("Couldn't update"));
}

export function setMuted(uuid: string, on: boolean) {
  updateFriend(uuid, { muted: on });
  return socialApi.mute(uuid, on).catch(toastError("Couldn't update"));
}

export function setNote(uuid: string, text: string) {
  updateFriend(uuid, { note: text.trim() || null });
  return socialApi.note(uuid, text).catch(toastError("Couldn't save the note"));
}

export function saveSocialSettings(patch: Partial<SocialSettings>) {
  friendsStore.setState(({ settings }) => ({ settings: { ...settings, ...patch } }));
  return socialApi.saveSettings(patch).catch(toastError("Couldn't save"));
}

/** The messages that hold `text`; none when the search fails. */
export async function search(text: string) {
  return (await socialApi.search(text).catch(ignore))?.results ?? [];
}
