import { Star } from "lucide-react";
import { memo, type MouseEvent } from "react";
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

interface FriendRowProps {
  friend: Friend;
  selected: boolean;
  onSelect(uuid: string): void;
}

/** Kept as it is while its friend is, so that another friend's change renders one row and not the whole list. */
export const FriendRow = memo(function FriendRow({ friend, selected, onSelect }: FriendRowProps) {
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
      selected={selected}
      onSelect={() => onSelect(friend.uuid)}
    >
      <CountBadge className="in-line" count={friend.unread ?? 0} />
    </PlayerRow>
  );
});
