import type { ClanMemberAction, ClanRole } from "@/service";

export const ROLE_LABELS: Record<ClanRole, string> = { OWNER: "Leader", OFFICER: "Officer", MEMBER: "Member" };
export const CLAN_ROLE_RANK: Record<ClanRole, number> = { OWNER: 3, OFFICER: 2, MEMBER: 1 };

const OWNERS_ACTIONS: Record<ClanRole, ClanMemberAction[]> = {
  OWNER: [],
  OFFICER: ["transfer", "demote"],
  MEMBER: ["promote"],
};

export const canManage = (role: ClanRole) => CLAN_ROLE_RANK[role] >= CLAN_ROLE_RANK.OFFICER;

/** What a player with the role `own` may do to another member. */
export function actionsOn(member: ClanRole, own: ClanRole): ClanMemberAction[] {
  const actions = own === "OWNER" ? OWNERS_ACTIONS[member] : [];
  return CLAN_ROLE_RANK[own] > CLAN_ROLE_RANK[member] ? [...actions, "kick"] : actions;
}
