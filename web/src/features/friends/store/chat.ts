/** Direct messages: opening a conversation, sending, receiving and read receipts. */
import { orvel, sendRealtime } from "@/bridge";
import { errorMessage, ignore, readBase64 } from "@/lib";
import { socialApi, type DirectMessage } from "@/service";
import { appStore, toast, toastError } from "@/state";
import {
  confirmed,
  isSameMessage,
  localCopy,
  mergeHistory,
  toChatMessage,
  type ChatMessage,
  type LocalCopy,
} from "./chatMessage";
import { findFriend, friendsStore, updateFriend, type Conversation } from "./friendsStore";
import { sendTyping, showTyping } from "./typing";

const UNOPENED: Conversation = { messages: [], loaded: false };

const conversationWith = (uuid: string): Conversation | undefined => friendsStore.getState().conversations[uuid];
const messagesWith = (uuid: string) => conversationWith(uuid)?.messages ?? [];

function updateConversation(uuid: string, change: Partial<Conversation>) {
  friendsStore.setState(({ conversations }) => ({
    conversations: { ...conversations, [uuid]: { ...UNOPENED, ...conversations[uuid], ...change } },
  }));
}

/** Leaves an unopened conversation alone: it is fetched whole when it is opened. */
function updateMessages(uuid: string, change: (message: ChatMessage) => ChatMessage) {
  if (conversationWith(uuid)) updateConversation(uuid, { messages: messagesWith(uuid).map(change) });
}

type StateNews = (message: ChatMessage) => ChatMessage;

/** Delivery and read news of a conversation whose history has not arrived: the history may be too old to hold it. */
const newsBeforeHistory = new Map<string, StateNews[]>();

/** `news` only ever advances a message's state, so it can be said again of the history when it arrives. */
export function updateMessageStates(uuid: string, news: StateNews) {
  if (conversationWith(uuid)?.loaded === false) {
    newsBeforeHistory.set(uuid, [...(newsBeforeHistory.get(uuid) ?? []), news]);
  }
  updateMessages(uuid, news);
}

function updateMessage(uuid: string, wanted: ChatMessage, change: (message: ChatMessage) => ChatMessage) {
  updateMessages(uuid, (message) => (isSameMessage(message, wanted) ? change(message) : message));
}

function append(uuid: string, message: ChatMessage) {
  updateConversation(uuid, { messages: [...messagesWith(uuid), message] });
}

function sendReadReceipt(uuid: string) {
  updateFriend(uuid, { unread: 0 });
  socialApi.markRead(uuid).catch(ignore);
}

export function markRead(uuid: string) {
  if (findFriend(uuid)?.unread) sendReadReceipt(uuid);
}

async function loadHistory(uuid: string) {
  // From now on the conversation collects what arrives, which the history may be too old to hold.
  updateConversation(uuid, {});
  const { messages } = await socialApi.messages(uuid);
  const news = newsBeforeHistory.get(uuid) ?? [];
  const history = messages.map((message) => news.reduce((known, told) => told(known), toChatMessage(message)));
  newsBeforeHistory.delete(uuid);
  updateConversation(uuid, { messages: mergeHistory(history, messagesWith(uuid)), loaded: true });
}

/** Null closes the open chat. */
export async function openChat(uuid: string | null) {
  friendsStore.setState({ reading: uuid });
  if (!uuid) return;
  markRead(uuid);
  if (!conversationWith(uuid)?.loaded) await loadHistory(uuid).catch(toastError("Couldn't load messages"));
}

function isBeingViewed(uuid: string): boolean {
  return friendsStore.getState().reading === uuid && appStore.getState().route === "friends";
}

function noteArrival({ id, from }: ChatMessage) {
  if (id) sendRealtime({ type: "dmAck", ids: [id] });
  showTyping(from, false);
  if (!isBeingViewed(from)) updateFriend(from, { unread: (findFriend(from)?.unread ?? 0) + 1 });
}

/** Files a message from the service. Answers whether it is a friend's message that was not known yet. */
export function receiveMessage(received: DirectMessage): boolean {
  const message = toChatMessage(received);
  const partner = message.mine ? received.to : received.from;
  const isKnown = messagesWith(partner).some((other) => isSameMessage(other, message));
  if (isKnown) updateMessage(partner, message, (known) => confirmed(known, message));
  else if (conversationWith(partner)) append(partner, message);

  if (message.mine) return false;
  if (!isKnown) noteArrival(message);
  if (isBeingViewed(partner)) sendReadReceipt(partner);
  return !isKnown;
}

async function uploadImage(image: File): Promise<string> {
  return orvel.social.uploadImage({ mime: image.type, data: await readBase64(image) });
}

async function deliverMessage(uuid: string, copy: LocalCopy) {
  const { body, clientId, localImage } = copy;
  try {
    const attachmentId = localImage && (await uploadImage(localImage.blob));
    receiveMessage((await socialApi.sendMessage(uuid, { body, clientId, attachmentId })).message);
  } catch (failure) {
    // With its echo here, only the answer was lost, and a retry would send it twice.
    if (messagesWith(uuid).some((message) => message.id && isSameMessage(message, copy))) return;
    const error = errorMessage(failure);
    updateMessage(uuid, copy, (message) => ({ ...message, state: "error", error }));
    toast("Message not sent", error, "error");
  }
}

export async function send(uuid: string, text: string, image: File | null = null) {
  const copy = localCopy(text, image);
  append(uuid, copy);
  sendTyping(uuid, false);
  await deliverMessage(uuid, copy);
}

export async function retry(uuid: string, failed: ChatMessage) {
  const { clientId, state } = failed;
  if (state !== "error" || !clientId) return;
  updateMessage(uuid, failed, (message) => ({ ...message, state: "sending", error: undefined }));
  await deliverMessage(uuid, { ...failed, clientId });
}
