import { memo, useLayoutEffect, useRef, useState, type UIEvent } from "react";
import { formatDate, MINUTE, TIME_OF_DAY, useStableCallback } from "@/lib";
import { classes } from "@/ui";
import type { ChatMessage } from "../store/chatMessage";
import { ChatImage } from "./ChatImage";
import "./chat.css";

const TIME_MARK_AFTER_MS = 10 * MINUTE;
/** The newest items shown at first, and how many more each time the player nears the oldest one shown. */
const SHOWN_AT_FIRST = 150;
const SHOWN_MORE = 300;
/** How near the oldest shown item, in pixels, the view may come before older ones are shown. */
const NEAR_OLDEST_PX = 800;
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

interface ThreadRowProps extends Pick<ChatThreadProps, "onRetry"> {
  item: ThreadItem;
  timeMark: boolean;
  isLastOwn: boolean;
}

/** The items are made afresh for every render of the thread, so a row compares what it shows of its item. */
function isSameRow(before: ThreadRowProps, after: ThreadRowProps): boolean {
  const fields = ["key", "body", "at", "mine", "author", "notice", "message"] as const;
  return (
    fields.every((field) => before.item[field] === after.item[field]) &&
    before.timeMark === after.timeMark &&
    before.isLastOwn === after.isLastOwn &&
    before.onRetry === after.onRetry
  );
}

/** One item with what goes above and below it; kept as it is while its item is, so a new message renders one row. */
const ThreadRow = memo(function ThreadRow({ item, timeMark, isLastOwn, onRetry }: ThreadRowProps) {
  return (
    <>
      {timeMark && <time className="chat-line">{timeOf(item)}</time>}
      {item.notice ? <p className="chat-line">{item.body}</p> : <Bubble item={item} />}
      {item.message && <StateLabel message={item.message} isLast={isLastOwn} onRetry={onRetry} />}
    </>
  );
}, isSameRow);

/** How many of the newest items to show: more as the view nears the oldest one shown, so a long chat opens at once. */
function useShownCount(total: number) {
  const [count, setCount] = useState(SHOWN_AT_FIRST);
  // The view stands on its end, so its top is where the oldest items are.
  const onScroll = ({ currentTarget: view }: UIEvent<HTMLDivElement>) => {
    const fromOldest = view.scrollHeight - view.clientHeight - Math.abs(view.scrollTop);
    if (fromOldest < NEAR_OLDEST_PX && count < total) setCount(count + SHOWN_MORE);
  };
  return { first: Math.max(0, total - count), onScroll };
}

export function ChatThread({ items, emptyText, typingName, onRetry }: ChatThreadProps) {
  const view = useRef<HTMLDivElement>(null);
  const lastOwn = items.findLast((item) => item.mine);
  const retry = useStableCallback((message: ChatMessage) => onRetry?.(message));
  const { first, onScroll } = useShownCount(items.length);
  // The count alone would miss new items once the party chat is at its limit.
  const end = [items.length, items.at(-1)?.key, typingName].join();

  useLayoutEffect(() => {
    if (view.current) view.current.scrollTop = 0;
  }, [end]);

  return (
    <div ref={view} className="chat-view" onScroll={onScroll}>
      <div role="log" className="chat-thread">
        {items.length === 0 && !typingName && <p className="chat-nothing">{emptyText}</p>}
        {items.slice(first).map((item, index) => (
          <ThreadRow
            key={item.key}
            item={item}
            timeMark={needsTimeMark(item, items[first + index - 1])}
            isLastOwn={item === lastOwn}
            onRetry={retry}
          />
        ))}
        {typingName && <TypingLine name={typingName} />}
      </div>
    </div>
  );
}
