import { Gamepad2, Phone, Play, Users } from "lucide-react";
import { named } from "@/i18n";
import type { Friend } from "@/service";
import { useApp } from "@/state";
import { Button } from "@/ui";
import { isOnline, useFriends } from "../store/friendsStore";
import { joinFriend } from "../store/joining";
import { canPartyInvite, partyInvite } from "../store/party";
import { inviteToServer } from "../store/serverInvites";

function partyHint(friend: Friend, canInvite: boolean): string {
  if (canInvite) return "Invite to your party";
  return isOnline(friend) ? "Only the party leader can invite" : `${friend.username} is offline`;
}

export function ChatActions({ friend }: { friend: Friend }) {
  const { username, status, server } = friend;
  const phase = useApp((state) => state.game.phase);
  const ownUuid = useApp((state) => state.user?.uuid);
  const canInvite = useFriends(({ party }) => canPartyInvite(friend, party, ownUuid));

  return (
    <>
      {phase === "running" && isOnline(friend) && (
        <Button
          size="sm"
          icon={Gamepad2}
          title="Invite them to the server you're playing on (they have 5 minutes to join)"
          onClick={() => inviteToServer(username)}
        >
          <span className="chat-action-label">Invite</span>
        </Button>
      )}
      {status === "IN_GAME" && server && (
        <Button
          size="sm"
          variant="primary"
          icon={Play}
          title={`Start the game and join ${named(server)}`}
          disabled={phase !== "idle"}
          onClick={() => joinFriend(friend)}
        >
          Join
        </Button>
      )}
      <Button size="sm" icon={Phone} title="Calls happen in game: press U in Minecraft" disabled>
        <span className="chat-action-label">Call in game</span>
      </Button>
      <Button
        size="sm"
        icon={Users}
        title={partyHint(friend, canInvite)}
        disabled={!canInvite}
        onClick={() => partyInvite(username)}
      >
        <span className="chat-action-label">Party</span>
      </Button>
    </>
  );
}
