import { Star } from "lucide-react";
import type { MouseEvent } from "react";
import { streamProviderName, type Friend, type LiveStream } from "@/service";
import { openLink } from "@/state";
import { CountBadge, PlayerRow } from "@/ui";
import { MutedMark, PresenceLine } from "../PresenceLine";
import { isOnline } from "../store/friendsStore";

function LiveBadge({ live: { title, provider, url } }: { live: LiveStream }) {
  function watch(event: MouseEvent) {
    event.stopPropagation();
    openLink(url);
  }
  return (
    <button
      type="button"
      className="fr-live"
      title={`${title || "Live"} · ${streamProviderName(provider)} · click to watch`}
      onClick={watch}
    >
      LIVE
    </button>
  );
}

export function FriendRow({ friend, ...selection }: { friend: Friend; selected: boolean; onSelect(): void }) {
  const marks = (
    <>
      {friend.favorite && <Star size={12} fill="currentColor" />}
      <MutedMark friend={friend} />
      {friend.live && <LiveBadge live={friend.live} />}
    </>
  );
  return (
    <PlayerRow
      player={friend}
      marks={marks}
      detail={<PresenceLine friend={friend} />}
      title={friend.note ? `Note: ${friend.note}` : undefined}
      dimmed={!isOnline(friend)}
      {...selection}
    >
      <CountBadge className="in-line" count={friend.unread ?? 0} />
    </PlayerRow>
  );
}
