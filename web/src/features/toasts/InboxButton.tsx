import { Bell, BellOff } from "lucide-react";
import { useState } from "react";
import { appStore, useApp } from "@/state";
import { classes, CountBadge, Popover } from "@/ui";
import { InboxPanel } from "./InboxPanel";
import "./inbox.css";

/** The title bar's bell, with the inbox that it opens. */
export function InboxButton() {
  const [open, setOpen] = useState(false);
  const dnd = useApp((state) => state.dnd);
  const unread = useApp((state) => state.history.filter((entry) => !entry.read).length);

  function close() {
    setOpen(false);
    appStore.getState().markAllRead();
  }

  const bell = (
    <button
      type="button"
      className="bar-button"
      title={dnd ? "Notifications (do not disturb)" : "Notifications"}
      aria-label="Notifications"
      aria-expanded={open}
      onClick={() => (open ? close() : setOpen(true))}
    >
      {dnd ? <BellOff size={16} /> : <Bell size={16} />}
      <CountBadge count={unread} className={classes(dnd && "quiet")} />
    </button>
  );

  return (
    <Popover open={open} onClose={close} anchor={bell} className="inbox">
      <InboxPanel onClose={close} />
    </Popover>
  );
}
