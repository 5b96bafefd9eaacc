import { Fragment, useLayoutEffect, useRef } from "react";
import { formatDate, MINUTE, TIME_OF_DAY } from "@/lib";
import { classes } from "@/ui";
import type { ChatMessage } from "../store/chatMessage";
import { ChatImage } from "./ChatImage";
import "./chat.css";

const TIME_MARK_AFTER_MS = 10 * MINUTE;
const STATE_LABELS = { sending: "Sending…", sent: "Sent", delivered: "Delivered", seen: "Seen" };

export interface ThreadItem {
  key: string | number;
  body: string;
  at: number;
  mine?: boolean;
  author?: string;
  /** A line from the service rather than from a player. */
  notice?: boolean;
  /** A direct message, which has a state and may have an image. */
  message?: ChatMessage;
}

interface ChatThreadProps {
  items: ThreadItem[];
  emptyText: string;
  typingName?: string;
  onRetry?(message: ChatMessage): void;
}

const timeOf = ({ at }: ThreadItem) => formatDate(at, TIME_OF_DAY);

function needsTimeMark(item: ThreadItem, previous: ThreadItem | undefined): boolean {
  return !previous || item.at - previous.at > TIME_MARK_AFTER_MS;
}

function Bubble({ item }: { item: ThreadItem }) {
  const { mine, author, body, message } = item;
  return (
    <div className={classes("chat-bubble selectable", mine && "mine", message?.state)} title={timeOf(item)}>
      {author && !mine && <b data-no-i18n>{author}</b>}
      {(message?.attachment || message?.localImage) && <ChatImage message={message} />}
      {body && <p data-no-i18n>{body}</p>}
    </div>
  );
}

function StateLabel({
  message,
  isLast,
  onRetry,
}: { message: ChatMessage; isLast: boolean } & Pick<ChatThreadProps, "onRetry">) {
  if (message.state !== "error") return isLast && <span className="chat-state">{STATE_LABELS[message.state]}</span>;
  return (
    <button type="button" className="chat-state failed" title={message.error} onClick={() => onRetry?.(message)}>
      Not sent · Retry
    </button>
  );
}

function TypingLine({ name }: { name: string }) {
  return (
    <div className="chat-typing">
      {`${name} is typing`}
      <i />
      <i />
      <i />
    </div>
  );
}

export function ChatThread({ items, emptyText, typingName, onRetry }: ChatThreadProps) {
  const view = useRef<HTMLDivElement>(null);
  const lastOwn = items.findLast((item) => item.mine);
  // The count alone would miss new items once the party chat is at its limit.
  const end = [items.length, items.at(-1)?.key, typingName].join();

  useLayoutEffect(() => {
    if (view.current) view.current.scrollTop = 0;
  }, [end]);

  return (
    <div ref={view} className="chat-view">
      <div role="log" className="chat-thread">
        {items.length === 0 && !typingName && <p className="chat-nothing">{emptyText}</p>}
        {items.map((item, index) => (
          <Fragment key={item.key}>
            {needsTimeMark(item, items[index - 1]) && <time className="chat-line">{timeOf(item)}</time>}
            {item.notice ? <p className="chat-line">{item.body}</p> : <Bubble item={item} />}
            {item.message && <StateLabel message={item.message} isLast={item === lastOwn} onRetry={onRetry} />}
          </Fragment>
        ))}
        {typingName && <TypingLine name={typingName} />}
      </div>
    </div>
  );
}
