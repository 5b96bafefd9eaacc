import { BellOff, CheckCheck, Inbox, Trash2 } from "lucide-react";
import { useState } from "react";
import { appStore, go, isRoute, useApp, type InboxEntry, type WaitingNotice } from "@/state";
import { Chip, classes, Empty, IconButton, Segmented } from "@/ui";
import { categoryOf } from "./categories";
import { formatAge, groupByDay } from "./inboxTime";
import { NoticeSummary } from "./NoticeSummary";

const FILTERS = [
  { value: "all", label: "All" },
  { value: "friends", label: "Friends" },
  { value: "updates", label: "Updates" },
] as const;

type Filter = (typeof FILTERS)[number]["value"];

function passes(filter: Filter, { cat }: Pick<InboxEntry, "cat">): boolean {
  return filter === "all" || filter === (categoryOf(cat).social ? "friends" : "updates");
}

/** What the Friends icon counts, so that the inbox is never "All caught up" while something waits there. */
function WaitingGroup({ notices, onClose }: { notices: WaitingNotice[]; onClose(): void }) {
  if (notices.length === 0) return null;
  return (
    <section aria-label="Waiting for you">
      <div className="list-heading inbox-day">Waiting for you</div>
      {notices.map((notice) => (
        <button
          key={notice.key}
          type="button"
          className={classes("inbox-entry", "waiting", `cat-${notice.cat}`)}
          onClick={() => {
            notice.open();
            onClose();
          }}
        >
          <NoticeSummary notice={{ ...notice, count: 1 }} />
        </button>
      ))}
    </section>
  );
}

function InboxHead({ entries }: { entries: InboxEntry[] }) {
  const dnd = useApp((state) => state.dnd);
  const { setDnd, markAllRead, clearHistory } = appStore.getState();
  return (
    <header className="inbox-head">
      <h3 className="grow">Notifications</h3>
      <Chip active={dnd} title="Do not disturb: no pop-ups, everything still lands here" onClick={() => setDnd(!dnd)}>
        <BellOff size={13} />
        {dnd ? "Muted" : "Mute"}
      </Chip>
      {entries.some((entry) => !entry.read) && (
        <IconButton variant="subtle" size="sm" icon={CheckCheck} label="Mark all as read" onClick={markAllRead} />
      )}
      {entries.length > 0 && (
        <IconButton variant="subtle" size="sm" icon={Trash2} label="Clear all" onClick={clearHistory} />
      )}
    </header>
  );
}

export function InboxPanel({ onClose }: { onClose(): void }) {
  const history = useApp((state) => state.history);
  const [filter, setFilter] = useState<Filter>("all");
  const waiting = useApp((state) => state.waiting).filter((notice) => passes(filter, notice));
  const [openedAt] = useState(Date.now);
  const groups = groupByDay(
    history.filter((entry) => passes(filter, entry)),
    openedAt,
  );

  function open({ id, route }: InboxEntry) {
    appStore.getState().markRead(id);
    if (!isRoute(route)) return;
    go(route);
    onClose();
  }

  return (
    <>
      <InboxHead entries={history} />
      <Segmented className="inbox-filters" options={FILTERS} value={filter} onChange={setFilter} />
      <div className="inbox-list">
        <WaitingGroup notices={waiting} onClose={onClose} />
        {groups.length === 0 && waiting.length === 0 && (
          <Empty icon={Inbox} title="All caught up" text="Messages, friend requests and updates show up here." />
        )}
        {groups.map(({ heading, entries }) => (
          <section key={heading} aria-label={heading}>
            <div className="list-heading inbox-day">{heading}</div>
            {entries.map((entry) => (
              <button
                key={entry.id}
                type="button"
                className={classes("inbox-entry", `cat-${entry.cat}`, !entry.read && "unread")}
                onClick={() => open(entry)}
              >
                <NoticeSummary notice={entry} />
                <span className="inbox-age">{formatAge(openedAt - entry.at)}</span>
              </button>
            ))}
          </section>
        ))}
      </div>
    </>
  );
}
