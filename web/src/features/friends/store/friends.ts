/** The friends list and what the player does to it. */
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
import { findFriend, friendFields, friendsStore, sortFriends, updateFriend } from "./friendsStore";
import {
  forgetLiveChangesUpTo,
  liveChangesMade,
  noteLiveFields,
  takeBackOnFailure,
  withLiveFields,
} from "./liveChanges";
import { showReadParty } from "./party";
import { answeredInvites } from "./serverInvites";

let refreshesStarted = 0;
let newestShown = 0;

const SETTING_FIELDS = "setting:";

function presenceOf({ status, server, version, mode, statusText }: Presence): Presence {
  return { status, server, version, mode, statusText };
}

export function updatePresence(uuid: string, presence: Presence) {
  updateFriend(uuid, presenceOf(presence));
}

/** The overview as read at the mark `asked`, with what changed since as it is shown now. */
function withLiveChanges({ friends, settings, invites }: SocialOverview, asked: number) {
  const liveFriend = (friend: Friend) =>
    withLiveFields(friendFields(friend.uuid), friend, findFriend(friend.uuid), asked);
  return {
    friends: sortFriends(friends.map(liveFriend)),
    settings: withLiveFields(SETTING_FIELDS, settings, friendsStore.getState().settings, asked),
    serverInvites: answeredInvites(invites ?? [], asked),
  };
}

function showOverview(overview: SocialOverview, asked: number) {
  const { incoming, outgoing, blocked, party } = overview;
  const lists = withLiveChanges(overview, asked);
  showReadParty(party, asked);
  forgetLiveChangesUpTo(asked);
  friendsStore.setState({ ...lists, incoming, outgoing, blocked, loaded: true });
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

/** Shows a change of a friend at once. A refused one stays, and the next refresh shows the service's truth. */
function changeFriend(uuid: string, change: Partial<Friend>, failure: string, request: () => Promise<unknown>) {
  const refused = takeBackOnFailure(updateFriend(uuid, change), toastError(failure));
  return request().catch(refused);
}

export const favorite = (uuid: string, on: boolean) =>
  changeFriend(uuid, { favorite: on }, "Couldn't update", () => socialApi.favorite(uuid, on));

export const setMuted = (uuid: string, on: boolean) =>
  changeFriend(uuid, { muted: on }, "Couldn't update", () => socialApi.mute(uuid, on));

export const setNote = (uuid: string, text: string) =>
  changeFriend(uuid, { note: text.trim() || null }, "Couldn't save the note", () => socialApi.note(uuid, text));

export function saveSocialSettings(patch: Partial<SocialSettings>) {
  friendsStore.setState(({ settings }) => ({ settings: { ...settings, ...patch } }));
  const refused = takeBackOnFailure(noteLiveFields(SETTING_FIELDS, patch), toastError("Couldn't save"));
  return socialApi.saveSettings(patch).catch(refused);
}

/** The messages that hold `text`; none when the search fails. */
export async function search(text: string) {
  return (await socialApi.search(text).catch(ignore))?.results ?? [];
}
