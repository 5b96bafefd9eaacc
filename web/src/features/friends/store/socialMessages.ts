/** The realtime messages about friends, chats, parties and invites. */
import type { RealtimeMessage } from "@/bridge";
import { cutText, dispatchMessage, MINUTE, SECOND, type MessageHandlers } from "@/lib";
import type { DirectMessage, Party, Player, Presence, ServiceInvite } from "@/service";
import { appStore, notifyDesktop, notifyPreferences, toast, type NoticeCategory } from "@/state";
import { receiveMessage, updateMessageStates } from "./chat";
import { advanced, type ChatMessage } from "./chatMessage";
import { refresh, updatePresence } from "./friends";
import { findFriend, updateFriend } from "./friendsStore";
import { repeatIdleReport } from "./idleReporter";
import { addPartyChat, addPartyInvite, setParty } from "./party";
import { addServerInvite, dropServerInvite } from "./serverInvites";
import { showTyping } from "./typing";

interface SocialMessages {
  hello: object;
  friendsChanged: object;
  friendRequest: { from: Player };
  friendAccepted: { by: Player };
  friendPresence: Presence & { uuid: string };
  dm: { message: DirectMessage };
  dmStatus: { with: string; ids: string[] };
  dmRead: { with: string; at: string | number };
  conversationRead: { with: string };
  typing: { from: string; on: boolean };
  serverInvite: { invite: ServiceInvite };
  serverInviteAnswer: { accepted: boolean; by: Player };
  serverInviteGone: { id: string };
  party: { party: Party | null };
  partyInvite: { partyId: string; from: Player; expiresIn?: number };
  partyChat: { message: { from: Player; body: string } };
  partyNotice: { text: string };
  callRing: { from: Player };
}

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

const handlers: MessageHandlers<SocialMessages> = {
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
};

export function handleSocialMessage(message: RealtimeMessage) {
  dispatchMessage(handlers, message);
}
