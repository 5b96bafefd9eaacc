import { MessageCircle, Play } from "lucide-react";
import { useEffect } from "react";
import { named } from "@/i18n";
import type { Friend } from "@/service";
import { Card, CountBadge, IconButton, PlayerRow } from "@/ui";
import { offlineText } from "./lastSeen";
import { loadFriendsOnce } from "./store/friends";
import { isOnline, useFriends } from "./store/friendsStore";
import { joinFriend } from "./store/joining";
import { showChat, showFriends } from "./store/waiting";
import "./friends-panel.css";

const MAX_ROWS = 9;

function StatusLine({ friend }: { friend: Friend }) {
  const { status, server, version, lastSeen } = friend;
  if (!isOnline(friend)) return offlineText(lastSeen);
  if (status === "ONLINE")
    return (
      <>
        Online <b>In launcher</b>
      </>
    );
  const game = server || (version ? `Minecraft ${version}` : "Minecraft");
  return (
    <span className="fr-panel-playing">
      Playing
      <b className="ellipsis" title={game} data-no-i18n>
        {game}
      </b>
    </span>
  );
}

function FriendRow({ friend }: { friend: Friend }) {
  const { username, status, server, unread = 0 } = friend;
  return (
    <PlayerRow player={friend} headSize={30} detail={<StatusLine friend={friend} />} dimmed={!isOnline(friend)}>
      {status === "IN_GAME" && server && (
        <IconButton
          size="xs"
          variant="subtle"
          icon={Play}
          label={`Join ${named(username)} on ${named(server)}`}
          onClick={() => joinFriend(friend)}
        />
      )}
      <IconButton
        size="xs"
        variant="subtle"
        icon={MessageCircle}
        label={`Message ${named(username)}`}
        onClick={() => showChat(friend.uuid)}
      >
        <CountBadge count={unread} />
      </IconButton>
    </PlayerRow>
  );
}

/** The friends on Home, those who are online first. */
export function FriendsPanel() {
  const friends = useFriends((state) => state.friends);
  const loaded = useFriends((state) => state.loaded);
  useEffect(loadFriendsOnce, []);
  const shown = [...friends.filter(isOnline), ...friends.filter((friend) => !isOnline(friend))].slice(0, MAX_ROWS);

  return (
    <Card className="fr-panel">
      <header>
        <h3>Friends</h3>
        <button type="button" className="link" onClick={showFriends}>
          View friends list
        </button>
      </header>
      {loaded && friends.length === 0 && (
        <p className="fr-panel-empty">
          <span>No friends yet.</span>
          <button type="button" className="link" onClick={showFriends}>
            Add someone
          </button>
        </p>
      )}
      {shown.map((friend) => (
        <FriendRow key={friend.uuid} friend={friend} />
      ))}
    </Card>
  );
}
