import { ChevronLeft, ChevronRight, LifeBuoy, Search } from "lucide-react";
import { AccountPill } from "@/features/accounts";
import { CoinPill } from "@/features/coins";
import { InboxButton } from "@/features/toasts";
import { UpdatePill, useStartupUpdate } from "@/features/updates";
import { emitPageEvent } from "@/lib";
import { appStore, go, useApp } from "@/state";
import { classes, CountBadge } from "@/ui";
import { WindowButtons } from "./WindowButtons";
import "./titlebar.css";

function HistoryButtons() {
  const canGoBack = useApp((state) => state.navBack.length > 0);
  const canGoForward = useApp((state) => state.navFwd.length > 0);
  const { goBack, goForward } = appStore.getState();
  return (
    <div className="titlebar-history" data-no-drag>
      <button
        type="button"
        className="bar-button"
        title="Back (Alt + Left)"
        aria-label="Back"
        disabled={!canGoBack}
        onClick={goBack}
      >
        <ChevronLeft size={17} />
      </button>
      <button
        type="button"
        className="bar-button"
        title="Forward (Alt + Right)"
        aria-label="Forward"
        disabled={!canGoForward}
        onClick={goForward}
      >
        <ChevronRight size={17} />
      </button>
    </div>
  );
}

function SearchPill() {
  return (
    <button
      type="button"
      className="bar-pill search-pill"
      data-tour="search"
      title="Search everything (Ctrl + K)"
      onClick={() => emitPageEvent("orvel:palette")}
    >
      <Search size={13} />
      <span className="grow">Search</span>
      <kbd>Ctrl K</kbd>
    </button>
  );
}

function SupportButton() {
  const active = useApp((state) => state.route === "support");
  const ticketBadge = useApp((state) => state.ticketBadge);
  return (
    <button
      type="button"
      className={classes("bar-button", active && "active")}
      title="Help & support"
      aria-label="Help & support"
      onClick={() => go("support")}
    >
      <LifeBuoy size={16} />
      <CountBadge count={ticketBadge} />
    </button>
  );
}

/** The window has no frame of its own: this bar moves it and holds its buttons. */
export function TitleBar({ signedIn }: { signedIn: boolean }) {
  // Nothing may open under the update that covers the window at start.
  const updating = useStartupUpdate();
  const tools = signedIn && !updating;
  return (
    <header className="titlebar" aria-label="Title bar" data-drag-region>
      <span data-no-i18n>Orvel Client</span>
      {tools && <HistoryButtons />}
      <div className="grow" />
      <div className="titlebar-tools" data-no-drag>
        {tools && <SearchPill />}
        {tools && <InboxButton />}
        {tools && <SupportButton />}
        {!updating && <UpdatePill />}
        {tools && <CoinPill />}
        {tools && <AccountPill />}
        <WindowButtons />
      </div>
    </header>
  );
}
