/** The realtime messages about friends, chats, parties and invites. */
import * as v from "valibot";
import type { RealtimeMessage } from "@/bridge";
import { cutText, dispatchMessage, messageTable, MINUTE, SECOND } from "@/lib";
import {
  directMessageShape,
  friendPresenceShape,
  partyShape,
  playerShape,
  serviceInviteShape,
  type DirectMessage,
  type Player,
} from "@/service";
import { appStore, notifyDesktop, notifyPreferences, toast, type NoticeCategory } from "@/state";
import { receiveMessage, updateMessageStates } from "./chat";
import { advanced, type ChatMessage } from "./chatMessage";
import { refresh, updatePresence } from "./friends";
import { findFriend, updateFriend } from "./friendsStore";
import { repeatIdleReport } from "./idleReporter";
import { addPartyChat, addPartyInvite, setParty } from "./party";
import { addServerInvite, dropServerInvite } from "./serverInvites";
import { showTyping } from "./typing";

const text = v.string();
const nothingMore = v.object({});

const shapes = {
  hello: nothingMore,
  friendsChanged: nothingMore,
  friendRequest: v.object({ from: playerShape }),
  friendAccepted: v.object({ by: playerShape }),
  friendPresence: friendPresenceShape,
  dm: v.object({ message: directMessageShape }),
  dmStatus: v.object({ with: text, ids: v.array(text) }),
  dmRead: v.object({ with: text, at: v.union([text, v.number()]) }),
  conversationRead: v.object({ with: text }),
  typing: v.object({ from: text, on: v.boolean() }),
  serverInvite: v.object({ invite: serviceInviteShape }),
  serverInviteAnswer: v.object({ accepted: v.boolean(), by: playerShape }),
  serverInviteGone: v.object({ id: text }),
  party: v.object({ party: v.nullable(partyShape) }),
  partyInvite: v.object({ partyId: text, from: playerShape, expiresIn: v.optional(v.number()) }),
  partyChat: v.object({ message: v.object({ from: playerShape, body: text }) }),
  partyNotice: v.object({ text }),
  callRing: v.object({ from: playerShape }),
};

/** A message's time and its read time may come from different clocks. */
const CLOCK_ALLOWANCE_MS = 2 * SECOND;
const MAX_NOTIFIED_LENGTH = 140;

function toastAbout({ uuid }: Pick<Player, "uuid">, cat: NoticeCategory, title: string, body: string) {
  toast(title, body, "info", { cat, uuid, route: "friends" });
}

/** For what waits for the player's answer. */
function askAbout(player: Player, cat: NoticeCategory, title: string, body: string) {
  toastAbout(player, cat, title, body);
  notifyDesktop(title, body, "friends", "friends");
}

function announceMessage({ from, fromName, body }: DirectMessage) {
  const name = findFriend(from)?.username;
  const preview = notifyPreferences.previews.get() ? body || "Sent an image" : "New message";
  if (appStore.getState().route !== "friends") {
    toastAbout({ uuid: from }, "message", fromName ?? name ?? "New message", preview);
  }
  notifyDesktop(name ?? "A friend", cutText(preview, MAX_NOTIFIED_LENGTH), "friends", "messages");
}

const socialMessages = messageTable(shapes, {
  hello() {
    repeatIdleReport();
    void refresh();
  },
  friendsChanged: refresh,
  friendRequest: ({ from }) => askAbout(from, "request", "Friend request", `${from.username} wants to be friends.`),
  friendAccepted: ({ by }) => toastAbout(by, "friend", "New friend", `${by.username} accepted your friend request.`),
  friendPresence: ({ uuid, mode = null, statusText = null, ...presence }) =>
    updatePresence(uuid, { ...presence, mode, statusText }),

  dm({ message }) {
    if (receiveMessage(message) && !message.muted) announceMessage(message);
  },
  dmStatus({ with: partner, ids }) {
    updateMessageStates(partner, (message) =>
      message.id && ids.includes(message.id) ? advanced(message, "delivered") : message,
    );
  },
  dmRead({ with: partner, at }) {
    const readUpTo = new Date(at).getTime() + CLOCK_ALLOWANCE_MS;
    const wasRead = (message: ChatMessage) => message.mine && message.id && message.at <= readUpTo;
    updateMessageStates(partner, (message) => (wasRead(message) ? advanced(message, "seen") : message));
  },
  conversationRead: ({ with: partner }) => updateFriend(partner, { unread: 0 }),
  typing: ({ from, on }) => showTyping(from, on),

  serverInvite({ invite }) {
    const { from, server } = invite;
    addServerInvite(invite);
    askAbout(from, "party", "Server invite", `${from.username} invited you to play on ${server}.`);
  },
  serverInviteAnswer({ accepted, by: { uuid, username } }) {
    if (accepted) toast("Invite accepted", `${username} is on the way.`, "info", { cat: "party", uuid });
    else toast("Invite declined", `${username} can't come right now.`, "info", { cat: "party", uuid });
  },
  serverInviteGone: ({ id }) => dropServerInvite(id),

  party: ({ party }) => setParty(party),
  partyInvite({ partyId, from, expiresIn }) {
    addPartyInvite(partyId, from, expiresIn ?? MINUTE);
    askAbout(from, "party", "Party invite", `${from.username} invited you to their party.`);
  },
  partyChat: ({ message }) => addPartyChat(message.body, message.from),
  partyNotice: ({ text }) => addPartyChat(text),
  callRing({ from }) {
    const hint = "Open Minecraft with Orvel to answer — calls happen in game.";
    toastAbout(from, "call", `${from.username} is calling`, hint);
  },
});

export function handleSocialMessage(message: RealtimeMessage) {
  dispatchMessage(socialMessages, message);
}
