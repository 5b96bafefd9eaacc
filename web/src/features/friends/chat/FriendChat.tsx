import { StickyNote } from "lucide-react";
import { useEffect, useState } from "react";
import { named } from "@/i18n";
import type { Friend } from "@/service";
import { FriendHead, TextInput } from "@/ui";
import { MutedMark, PresenceLine } from "../PresenceLine";
import { retry, send } from "../store/chat";
import type { ChatMessage } from "../store/chatMessage";
import { setNote } from "../store/friends";
import { useFriends } from "../store/friendsStore";
import { sendTyping } from "../store/typing";
import { useDraft, type Draft } from "../useDraft";
import { ChatActions } from "./ChatActions";
import { ChatThread, type ThreadItem } from "./ChatThread";
import { FriendMenu } from "./FriendMenu";
import { MessageComposer } from "./MessageComposer";

const MAX_NOTE_LENGTH = 200;

function toThreadItem(message: ChatMessage): ThreadItem {
  const { id, clientId, mine, body, at } = message;
  // The local id comes first, so that a bubble stays the same element when it is confirmed.
  return { key: (mine && clientId) || id || at, mine, body, at, message };
}

function useIsTyping(uuid: string): boolean {
  const until = useFriends((state) => state.typing[uuid] ?? 0);
  const [now, setNow] = useState(Date.now);
  useEffect(() => {
    const timer = setTimeout(() => setNow(Math.max(until, Date.now())), until - Date.now());
    return () => clearTimeout(timer);
  }, [until]);
  return until > now;
}

function NoteRow({ note, draft }: { note: Friend["note"]; draft: Draft }) {
  if (!note && !draft.editing) return null;
  return (
    <div className="chat-note">
      <StickyNote size={13} />
      {draft.editing ? (
        <TextInput
          autoFocus
          className="grow"
          placeholder="A private note only you can see"
          maxLength={MAX_NOTE_LENGTH}
          {...draft.inputProps}
        />
      ) : (
        <button type="button" className="ellipsis" title="Only you can see this. Click to edit" onClick={draft.start}>
          <span data-no-i18n>{note}</span>
        </button>
      )}
    </div>
  );
}

/** `onGone` is called when the player removes or blocks the friend. */
export function FriendChat({ friend, onGone }: { friend: Friend; onGone(): void }) {
  const { uuid, username } = friend;
  const conversation = useFriends((state) => state.conversations[uuid]);
  const isTyping = useIsTyping(uuid);
  const noteDraft = useDraft(friend.note, (text) => setNote(uuid, text));

  return (
    <>
      <header className="chat-head">
        <FriendHead player={friend} size={38} />
        <div className="grow">
          <h2>
            <span className="ellipsis" data-no-i18n>
              {username}
            </span>
            <MutedMark friend={friend} />
          </h2>
          <p className="ellipsis">
            <PresenceLine friend={friend} />
          </p>
        </div>
        <ChatActions friend={friend} />
        <FriendMenu friend={friend} onEditNote={noteDraft.start} onGone={onGone} />
      </header>
      <NoteRow note={friend.note} draft={noteDraft} />
      <ChatThread
        items={conversation?.messages.map(toThreadItem) ?? []}
        emptyText={conversation?.loaded ? `Say hi to ${username}.` : ""}
        typingName={isTyping ? username : undefined}
        onRetry={(message) => retry(uuid, message)}
      />
      <MessageComposer
        images
        placeholder={`Message ${named(username)}`}
        onSend={(text, image) => send(uuid, text, image)}
        onTyping={(on) => sendTyping(uuid, on)}
      />
    </>
  );
}
