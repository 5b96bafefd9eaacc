import { Ban, Bell, BellOff, Copy, Ellipsis, Flag, Star, StickyNote, UserMinus } from "lucide-react";
import { useState } from "react";
import { copyText } from "@/lib";
import type { Friend, ReportReason } from "@/service";
import { toast, toastError } from "@/state";
import { IconButton, MenuItem, Popover } from "@/ui";
import { block, favorite, remove, report, setMuted } from "../store/friends";

const REPORT_REASONS: [ReportReason, string][] = [
  ["CHEATING", "Cheating"],
  ["CHAT", "Chat abuse"],
  ["NAME_SKIN", "Name or skin"],
  ["OTHER", "Something else"],
];

interface FriendMenuProps {
  friend: Friend;
  onEditNote(): void;
  onGone(): void;
}

function copyName(name: string) {
  copyText(name).then(() => toast("Name copied", name), toastError("Couldn't copy"));
}

function MenuItems({ friend, onEditNote, onGone, onClose }: FriendMenuProps & { onClose(): void }) {
  const { uuid, username, muted } = friend;
  const [reporting, setReporting] = useState(false);
  const closing =
    (...steps: (() => unknown)[]) =>
    () =>
      [onClose, ...steps].forEach((step) => step());

  return (
    <div onMouseLeave={onClose}>
      <MenuItem icon={Copy} onClick={closing(() => copyName(username))}>
        Copy name
      </MenuItem>
      <MenuItem icon={Star} onClick={closing(() => favorite(uuid, !friend.favorite))}>
        {friend.favorite ? "Remove from favorites" : "Add to favorites"}
      </MenuItem>
      <MenuItem icon={muted ? Bell : BellOff} onClick={closing(() => setMuted(uuid, !muted))}>
        {muted ? "Unmute chat" : "Mute chat"}
      </MenuItem>
      <MenuItem icon={StickyNote} onClick={closing(onEditNote)}>
        {friend.note ? "Edit note" : "Add a note"}
      </MenuItem>
      <MenuItem icon={UserMinus} onClick={closing(() => remove(uuid), onGone)}>
        Remove friend
      </MenuItem>
      <MenuItem danger icon={Flag} aria-expanded={reporting} onClick={() => setReporting(!reporting)}>
        Report…
      </MenuItem>
      {reporting &&
        REPORT_REASONS.map(([reason, label]) => (
          <MenuItem key={reason} className="chat-reason" onClick={closing(() => report(friend, reason))}>
            {label}
          </MenuItem>
        ))}
      <MenuItem danger icon={Ban} onClick={closing(() => block(username), onGone)}>
        Block
      </MenuItem>
    </div>
  );
}

export function FriendMenu(props: FriendMenuProps) {
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);
  const button = (
    <IconButton size="sm" icon={Ellipsis} label="More" aria-expanded={open} onClick={() => setOpen(!open)} />
  );
  return (
    <Popover open={open} onClose={close} anchor={button}>
      <MenuItems {...props} onClose={close} />
    </Popover>
  );
}
