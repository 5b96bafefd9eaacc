export { ClanList } from "./ClanList";
export { ClanPanel } from "./ClanPanel";
export { useClanInviteCount } from "./clanStore";
