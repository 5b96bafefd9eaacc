import { useClanInviteCount } from "@/features/clans";
import { formatCount } from "@/service";
import { CountBadge, Tabs, TextInput, type Choice } from "@/ui";
import { saveSocialSettings } from "../store/friends";
import { isOnline, useFriends } from "../store/friendsStore";
import { useDraft } from "../useDraft";
import { PresenceMenu } from "./PresenceMenu";

export type FriendsTab = "friends" | "requests" | "party" | "clan";

const MAX_STATUS_LENGTH = 60;

function StatusInput() {
  const stored = useFriends((state) => state.settings.statusText);
  const status = useDraft(stored, (text) => saveSocialSettings({ statusText: text.trim() || null }));
  return (
    <TextInput
      className="fr-status"
      placeholder="Set a status…"
      title="Your friends see this next to your name (no links)"
      maxLength={MAX_STATUS_LENGTH}
      {...status.inputProps}
    />
  );
}

function tabOption(value: FriendsTab, name: string, count = 0): Choice<FriendsTab> {
  return {
    value,
    label: (
      <>
        {name}
        <CountBadge className="in-line" count={count} />
      </>
    ),
  };
}

export function SideHeader({ tab, onTab }: { tab: FriendsTab; onTab(tab: FriendsTab): void }) {
  const friends = useFriends((state) => state.friends);
  const loaded = useFriends((state) => state.loaded);
  const requests = useFriends(
    (state) => state.incoming.length + state.partyInvites.length + state.serverInvites.length,
  );
  const clanInvites = useClanInviteCount();
  const tabs = [
    tabOption("friends", "Friends"),
    tabOption("requests", "Requests", requests),
    tabOption("party", "Party"),
    tabOption("clan", "Clan", clanInvites),
  ];

  return (
    <>
      <header className="fr-side-head">
        <div className="grow">
          <h1>Friends</h1>
          <p className="muted">
            {loaded
              ? `${formatCount(friends.filter(isOnline).length)} online · ${formatCount(friends.length)} total`
              : "Loading…"}
          </p>
        </div>
        <PresenceMenu />
      </header>
      <StatusInput />
      <Tabs options={tabs} value={tab} onChange={onTab} />
    </>
  );
}
