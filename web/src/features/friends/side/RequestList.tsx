import { Check, X } from "lucide-react";
import { named } from "@/i18n";
import { formatDate, TIME_OF_DAY } from "@/lib";
import { Button, IconButton, ListHint, PlayerGroup, PlayerRow } from "@/ui";
import { accept, remove, unblock } from "../store/friends";
import { useFriends, type PartyInvite, type ServerInvite } from "../store/friendsStore";
import { partyAccept, partyDecline } from "../store/party";
import { acceptServerInvite, declineServerInvite } from "../store/serverInvites";

interface AnswersProps {
  yes: string;
  /** The tooltip of `yes`. */
  title?: string;
  onYes(): void;
  onNo(): void;
}

function Answers({ yes, title = yes, onYes, onNo }: AnswersProps) {
  return (
    <>
      <IconButton size="sm" variant="primary" icon={Check} label={yes} title={title} onClick={onYes} />
      <IconButton size="sm" icon={X} label="Decline" onClick={onNo} />
    </>
  );
}

function ServerInviteRow({ invite }: { invite: ServerInvite }) {
  const { from, server, version, expiresAt } = invite;
  const detail = version ? `Play on ${server} · ${version}` : `Play on ${server}`;
  return (
    <PlayerRow player={from} detail={detail} title={`Expires ${formatDate(expiresAt, TIME_OF_DAY)}`}>
      <Answers
        yes="Join"
        title={`Start the game and join ${named(server)}`}
        onYes={() => acceptServerInvite(invite)}
        onNo={() => declineServerInvite(invite)}
      />
    </PlayerRow>
  );
}

function PartyInviteRow({ invite, onJoin }: { invite: PartyInvite; onJoin(): void }) {
  function join() {
    void partyAccept(invite);
    onJoin();
  }
  return (
    <PlayerRow player={invite.from} detail="Invited you to their party">
      <Answers yes="Join" onYes={join} onNo={() => partyDecline(invite)} />
    </PlayerRow>
  );
}

export function RequestList({ onJoinParty }: { onJoinParty(): void }) {
  const { serverInvites, partyInvites, incoming, outgoing, blocked } = useFriends((state) => state);
  if ([serverInvites, partyInvites, incoming, outgoing, blocked].every((list) => list.length === 0)) {
    return <ListHint>Nothing pending. Friend requests, party and server invites show up here.</ListHint>;
  }
  return (
    <div className="fr-requests">
      <PlayerGroup title="Server invites">
        {serverInvites.map((invite) => (
          <ServerInviteRow key={invite.id} invite={invite} />
        ))}
      </PlayerGroup>
      <PlayerGroup title="Party invites">
        {partyInvites.map((invite) => (
          <PartyInviteRow key={invite.partyId} invite={invite} onJoin={onJoinParty} />
        ))}
      </PlayerGroup>
      <PlayerGroup title="Friend requests">
        {incoming.map((player) => (
          <PlayerRow key={player.uuid} player={player} detail="Wants to be friends">
            <Answers yes="Accept" onYes={() => accept(player.uuid)} onNo={() => remove(player.uuid)} />
          </PlayerRow>
        ))}
      </PlayerGroup>
      <PlayerGroup title="Sent">
        {outgoing.map((player) => (
          <PlayerRow key={player.uuid} player={player} detail="Waiting for an answer">
            <IconButton size="sm" icon={X} label="Cancel request" onClick={() => remove(player.uuid)} />
          </PlayerRow>
        ))}
      </PlayerGroup>
      <PlayerGroup title="Blocked">
        {blocked.map((player) => (
          <PlayerRow key={player.uuid} player={player} dimmed>
            <Button size="sm" onClick={() => unblock(player.uuid)}>
              Unblock
            </Button>
          </PlayerRow>
        ))}
      </PlayerGroup>
    </div>
  );
}
