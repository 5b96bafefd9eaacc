import { ChevronDown } from "lucide-react";
import { formatCount } from "@/service";
import { appStore, useApp } from "@/state";
import { PlayerHead, StatusDot } from "@/ui";

export function WelcomeRow() {
  const user = useApp((state) => state.user);
  const connected = useApp((state) => state.online);
  const menuOpen = useApp((state) => state.accountMenu);
  const playersOnline = useApp((state) => state.bootstrap?.online);
  if (!user) return null;
  return (
    <div className="lp-welcome">
      <button
        type="button"
        className="lp-greeting"
        title="Your account: switch or sign out"
        data-account-menu
        aria-expanded={menuOpen}
        onClick={() => appStore.getState().openAccountMenu(!menuOpen)}
      >
        <span>Welcome back,</span>
        <PlayerHead uuid={user.uuid} name={user.username} size={26} />
        <strong data-no-i18n>{user.username}</strong>
        <StatusDot on={connected} />
        <ChevronDown size={15} />
      </button>
      {playersOnline !== undefined && (
        <span className="lp-online">
          <StatusDot on />
          <span>
            <b>{formatCount(playersOnline)}</b> Online
          </span>
        </span>
      )}
    </div>
  );
}
