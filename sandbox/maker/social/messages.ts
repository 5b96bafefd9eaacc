import { defineService, found, Refusal, type Sandbox } from "../../core";
import { randomHex } from "../../make/digest";
import { attachments } from "../attachments";
import { onLiveMessage } from "../realtime";
import { requireUser, type User } from "../users";
import { requireFriend } from "./friendships";
import { circleOf, player, tell, withPresence } from "./people";

const MAX_HITS = 20;
const JPEG_FRAME_MARKERS = [0xc0, 0xc1, 0xc2];

export interface Draft {
  body: string;
  clientId?: string;
  attachmentId?: string;
}

export interface DirectMessage {
  id: string;
  clientId?: string;
  from: string;
  fromName: string;
  to: string;
  body: string;
  at: string;
  delivered?: boolean;
  read?: boolean;
  attachment?: { id: string; width?: number; height?: number };
}

function sizeOfJpeg(bytes: Buffer) {
  for (let at = 2; at + 9 <= bytes.length; at += 2 + bytes.readUInt16BE(at + 2)) {
    if (!JPEG_FRAME_MARKERS.includes(bytes.readUInt8(at + 1))) continue;
    return { height: bytes.readUInt16BE(at + 5), width: bytes.readUInt16BE(at + 7) };
  }
  return undefined;
}

function describeAttachment(sandbox: Sandbox, id: string) {
  const image = found(sandbox.state(attachments).byId.get(id), "That image is gone.");
  const bytes = Buffer.from(image.bytes);
  if (image.mime === "image/png") return { id, width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  return { id, ...sizeOfJpeg(bytes) };
}

/** Files a message without telling anybody. */
export function storeMessage(sandbox: Sandbox, from: User, to: User, { body, clientId, attachmentId }: Draft) {
  const message: DirectMessage = {
    id: `message-${randomHex(8)}`,
    clientId,
    from: from.uuid,
    fromName: from.username,
    to: to.uuid,
    body,
    at: new Date().toISOString(),
    attachment: attachmentId ? describeAttachment(sandbox, attachmentId) : undefined,
  };
  sandbox.state(messages).all.push(message);
  return message;
}

export function sendMessage(sandbox: Sandbox, from: User, to: User, draft: Draft): DirectMessage {
  if (!draft.body && !draft.attachmentId) throw new Refusal(400, "Write something first.");
  const message = storeMessage(sandbox, from, to, draft);
  const muted = circleOf(sandbox, to.uuid).friends.get(from.uuid)?.muted;
  tell(sandbox, from.uuid, { type: "dm", message });
  tell(sandbox, to.uuid, { type: "dm", message: { ...message, muted } });
  return message;
}

export function unreadMessages(sandbox: Sandbox, reader: string, sender: string): DirectMessage[] {
  return sandbox.state(messages).all.filter(({ from, to, read }) => from === sender && to === reader && !read);
}

export function acknowledge(sandbox: Sandbox, user: User, ids: string[]) {
  for (const message of sandbox.state(messages).all) {
    if (message.to !== user.uuid || !ids.includes(message.id)) continue;
    message.delivered = true;
    tell(sandbox, message.from, { type: "dmStatus", with: user.uuid, ids: [message.id] });
  }
}

function shareReceipts(sandbox: Sandbox, ...uuids: string[]): boolean {
  return uuids.every((uuid) => circleOf(sandbox, uuid).settings.readReceipts);
}

export function markRead(sandbox: Sandbox, reader: User, sender: User) {
  for (const message of unreadMessages(sandbox, reader.uuid, sender.uuid)) {
    Object.assign(message, { delivered: true, read: true });
  }
  tell(sandbox, reader.uuid, { type: "conversationRead", with: sender.uuid });
  if (!shareReceipts(sandbox, reader.uuid, sender.uuid)) return;
  tell(sandbox, sender.uuid, { type: "dmRead", with: reader.uuid, at: new Date().toISOString() });
}

function history(sandbox: Sandbox, user: User, partner: string) {
  const showsRead = shareReceipts(sandbox, user.uuid, partner);
  return sandbox
    .state(messages)
    .all.filter((message) => partnerIn(message, user) === partner)
    .map((message) => ({ ...message, read: message.read && showsRead }));
}

/** Undefined when the message is none of the user's. */
function partnerIn({ from, to }: DirectMessage, { uuid }: User): string | undefined {
  if (from === uuid) return to;
  return to === uuid ? from : undefined;
}

function search(sandbox: Sandbox, user: User, text: string) {
  const { friends } = circleOf(sandbox, user.uuid);
  const hits = sandbox.state(messages).all.flatMap((message) => {
    const { id, from, body } = message;
    const partner = partnerIn(message, user);
    if (!partner || !friends.has(partner) || !body.toLowerCase().includes(text.toLowerCase())) return [];
    return { id, with: withPresence(sandbox, partner), mine: from === user.uuid, body };
  });
  return hits.toReversed().slice(0, MAX_HITS);
}

/** Direct messages, with their receipts and typing notices. */
export const messages = defineService({
  savedAs: "messages",
  state: () => ({ all: [] as DirectMessage[] }),
  routes(on, _state, sandbox): void {
    on.get("/api/v1/social/messages/:uuid", (request) => ({
      messages: history(sandbox, requireUser(sandbox, request), request.params.uuid),
    }));
    on.post("/api/v1/social/messages/:uuid", (request) => {
      const user = requireUser(sandbox, request);
      return { message: sendMessage(sandbox, user, requireFriend(sandbox, user, request.params.uuid), request.json()) };
    });
    on.post("/api/v1/social/messages/:uuid/read", (request) =>
      markRead(sandbox, requireUser(sandbox, request), player(sandbox, request.params.uuid)),
    );
    on.get("/api/v1/social/search", (request) => ({
      results: search(sandbox, requireUser(sandbox, request), request.query.get("q") ?? ""),
    }));

    onLiveMessage<{ ids: string[] }>(sandbox, "dmAck", (user, { ids }) => acknowledge(sandbox, user, ids));
    onLiveMessage<{ to: string; on: boolean }>(sandbox, "typing", (user, { to, on: isTyping }) => {
      if (!circleOf(sandbox, user.uuid).friends.has(to)) return;
      tell(sandbox, to, { type: "typing", from: user.uuid, on: isTyping });
    });
  },
});
