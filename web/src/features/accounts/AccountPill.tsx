import { ChevronDown } from "lucide-react";
import { appStore, useApp } from "@/state";
import { PlayerHead, Popover, StatusDot } from "@/ui";
import { AccountMenu } from "./AccountMenu";
import "./account-menu.css";

/** The title bar's account button, with the menu. Other buttons that toggle the menu carry `data-account-menu`. */
export function AccountPill() {
  const user = useApp((state) => state.user);
  const online = useApp((state) => state.online);
  const open = useApp((state) => state.accountMenu);
  const { openAccountMenu } = appStore.getState();
  if (!user) return null;

  const pill = (
    <button
      type="button"
      className="bar-pill account-pill"
      title={online ? "Connected to Orvel · your account" : "Reconnecting… · your account"}
      aria-expanded={open}
      onClick={() => openAccountMenu(!open)}
    >
      <PlayerHead uuid={user.uuid} name={user.username} size={20} />
      <span data-no-i18n>{user.username}</span>
      <StatusDot on={online} />
      <ChevronDown size={13} />
    </button>
  );
  return (
    <Popover
      open={open}
      onClose={() => openAccountMenu(false)}
      anchor={pill}
      otherAnchors="[data-account-menu]"
      className="account-menu"
    >
      <AccountMenu user={user} />
    </Popover>
  );
}
