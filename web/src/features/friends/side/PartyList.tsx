import { Crown, Plus, UserMinus } from "lucide-react";
import type { Party, Player } from "@/service";
import { useApp } from "@/state";
import { IconButton, ListHint, PlayerGroup, PlayerRow } from "@/ui";
import { PresenceLine } from "../PresenceLine";
import { useFriends } from "../store/friendsStore";
import { canPartyInvite, MAX_PARTY_SIZE, partyInvite, partyKick, partyPromote } from "../store/party";

function MemberRow({ member, party }: { member: Player; party: Party }) {
  const playerLeads = useApp((state) => state.user?.uuid === party.leader);
  const isLeader = member.uuid === party.leader;
  return (
    <PlayerRow player={member} marks={isLeader && <Crown size={12} />} detail={isLeader ? "Leader" : "Member"}>
      {playerLeads && !isLeader && (
        <>
          <IconButton
            size="xs"
            variant="subtle"
            icon={Crown}
            label="Make leader"
            onClick={() => partyPromote(member.uuid)}
          />
          <IconButton
            size="xs"
            variant="subtle"
            icon={UserMinus}
            label="Remove from party"
            onClick={() => partyKick(member.uuid)}
          />
        </>
      )}
    </PlayerRow>
  );
}

function Members({ party }: { party: Party }) {
  return (
    <PlayerGroup title={`Members — ${party.members.length}/${MAX_PARTY_SIZE}`}>
      {party.members.map((member) => (
        <MemberRow key={member.uuid} member={member} party={party} />
      ))}
      {party.invites.map((player) => (
        <PlayerRow key={player.uuid} player={player} detail="Invited…" dimmed />
      ))}
    </PlayerGroup>
  );
}

export function PartyList() {
  const party = useFriends((state) => state.party);
  const friends = useFriends((state) => state.friends);
  const ownUuid = useApp((state) => state.user?.uuid);
  const invitable = friends.filter((friend) => canPartyInvite(friend, party, ownUuid));
  return (
    <>
      {party ? (
        <Members party={party} />
      ) : (
        <ListHint>You're not in a party. Invite an online friend below and you'll lead it.</ListHint>
      )}
      <PlayerGroup title="Invite">
        {invitable.map((friend) => (
          <PlayerRow key={friend.uuid} player={friend} detail={<PresenceLine friend={friend} />}>
            <IconButton size="sm" icon={Plus} label="Invite to party" onClick={() => partyInvite(friend.username)} />
          </PlayerRow>
        ))}
      </PlayerGroup>
    </>
  );
}
