import { Check, ChevronDown, ChevronUp, Crown, Shield, UserMinus, X, type LucideIcon } from "lucide-react";
import { named } from "@/i18n";
import { serviceApi, type ClanInvite, type ClanMember, type ClanMemberAction, type ClanRole } from "@/service";
import { toast, useApp } from "@/state";
import { IconButton, ListHint, PlayerGroup, PlayerRow } from "@/ui";
import { runClanAction, useClan } from "./clanStore";
import { ClanRow, memberCount } from "./ClanTag";
import { actionsOn, ROLE_LABELS } from "./roles";

const ACTION_BUTTONS: Record<ClanMemberAction, { icon: LucideIcon; label: string }> = {
  promote: { icon: ChevronUp, label: "Make officer" },
  transfer: { icon: Crown, label: "Make leader (you become an officer)" },
  demote: { icon: ChevronDown, label: "Make member" },
  kick: { icon: UserMinus, label: "Remove from clan" },
};

const ROLE_MARKS = { OWNER: <Crown size={12} />, OFFICER: <Shield size={12} />, MEMBER: null };

function MemberRow({ member, ownRole }: { member: ClanMember; ownRole: ClanRole }) {
  const isSelf = useApp((state) => state.user?.uuid === member.uuid);
  const actions = isSelf ? [] : actionsOn(member.role, ownRole);
  return (
    <PlayerRow
      player={member}
      marks={ROLE_MARKS[member.role]}
      detail={ROLE_LABELS[member.role]}
      dimmed={(member.status ?? "OFFLINE") === "OFFLINE"}
    >
      {actions.map((action) => (
        <IconButton
          key={action}
          size="xs"
          variant="subtle"
          {...ACTION_BUTTONS[action]}
          onClick={() => runClanAction(serviceApi.clanMember(member.uuid, action))}
        />
      ))}
    </PlayerRow>
  );
}

function InviteRow({ invite }: { invite: ClanInvite }) {
  const welcome = () => toast(`You joined ${named(invite.name)}`, `[${invite.tag}] is your clan now.`);
  const join = () => runClanAction(serviceApi.answerClanInvite(invite.clanId, true), welcome);
  const decline = () => runClanAction(serviceApi.answerClanInvite(invite.clanId, false));
  return (
    <ClanRow clan={invite} detail={`From ${named(invite.from)} · ${memberCount(invite.size)}`}>
      <IconButton size="sm" variant="primary" icon={Check} label="Join" onClick={join} />
      <IconButton size="sm" icon={X} label="Decline" onClick={decline} />
    </ClanRow>
  );
}

/** The members of the player's clan, or the invites to one. */
export function ClanList() {
  const data = useClan((state) => state.data);
  if (!data) return <ListHint>Loading…</ListHint>;
  const { clan, role, invites } = data;
  if (clan) {
    return (
      <PlayerGroup title={`Members — ${clan.size}/${clan.max}`}>
        {clan.members.map((member) => (
          <MemberRow key={member.uuid} member={member} ownRole={role ?? "MEMBER"} />
        ))}
      </PlayerGroup>
    );
  }
  if (invites.length === 0) {
    return <ListHint>No clan yet. Make one on the right, or ask a clan leader to invite you.</ListHint>;
  }
  return (
    <PlayerGroup title={`Invites — ${invites.length}`}>
      {invites.map((invite) => (
        <InviteRow key={invite.clanId} invite={invite} />
      ))}
    </PlayerGroup>
  );
}
