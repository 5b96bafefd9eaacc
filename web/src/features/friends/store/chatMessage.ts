/** A message in a conversation, from the local copy that shows at once to the one that the service has confirmed. */
import type { Attachment, DirectMessage } from "@/service";
import { appStore } from "@/state";

export type MessageState = "error" | "sending" | "sent" | "delivered" | "seen";

export interface ChatMessage {
  /** Missing until the service has it. */
  id?: string;
  /** Ties the local copy to the service's answer and to its realtime echo. */
  clientId: string | null;
  from: string;
  body: string;
  at: number;
  mine: boolean;
  state: MessageState;
  attachment: Attachment | null;
  localImage?: { blob: File; url: string };
  /** Why it was not sent. */
  error?: string;
}

export type LocalCopy = ChatMessage & { clientId: string };

const PROGRESS: MessageState[] = ["error", "sending", "sent", "delivered", "seen"];

const ownUuid = () => appStore.getState().user?.uuid ?? "";

function serviceState({ read, delivered }: DirectMessage): MessageState {
  if (read) return "seen";
  return delivered ? "delivered" : "sent";
}

export function toChatMessage(message: DirectMessage): ChatMessage {
  return {
    id: message.id,
    clientId: message.clientId ?? null,
    from: message.from,
    body: message.body ?? "",
    at: Date.parse(message.at ?? "") || Date.now(),
    mine: message.from === ownUuid(),
    state: serviceState(message),
    attachment: message.attachment ?? null,
  };
}

function newClientId(): string {
  const randomDigits = Array.from({ length: 6 }, () => Math.floor(Math.random() * 36).toString(36));
  return `l${Date.now().toString(36)}${randomDigits.join("")}`;
}

export function localCopy(text: string, image: File | null): LocalCopy {
  return {
    clientId: newClientId(),
    from: ownUuid(),
    body: text.trim(),
    at: Date.now(),
    mine: true,
    state: "sending",
    attachment: null,
    localImage: image ? { blob: image, url: URL.createObjectURL(image) } : undefined,
  };
}

export function isSameMessage(a: ChatMessage, b: ChatMessage): boolean {
  if (a.id && a.id === b.id) return true;
  return a.clientId !== null && a.clientId === b.clientId && a.mine === b.mine;
}

/** News arrives in any order, so a state never goes back. */
export function advanced(message: ChatMessage, state: MessageState): ChatMessage {
  return PROGRESS.indexOf(state) > PROGRESS.indexOf(message.state) ? { ...message, state } : message;
}

/** `known` with what the service says of it. */
export function confirmed(known: ChatMessage, { id, at, state, attachment }: ChatMessage): ChatMessage {
  return { ...advanced(known, state), id, at, attachment: attachment ?? known.attachment, error: undefined };
}

/** The history, followed by the messages that it does not know of yet. */
export function mergeHistory(history: ChatMessage[], local: ChatMessage[]): ChatMessage[] {
  const merged = history.map((message) => {
    const known = local.find((other) => isSameMessage(other, message));
    return known ? confirmed(known, message) : message;
  });
  return [...merged, ...local.filter((message) => !history.some((other) => isSameMessage(other, message)))];
}
