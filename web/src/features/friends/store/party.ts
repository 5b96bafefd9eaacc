import { ignore } from "@/lib";
import { socialApi, type Friend, type Party, type Player } from "@/service";
import { toast, toastError } from "@/state";
import { friendsStore, isOnline, type PartyInvite } from "./friendsStore";
import { changedSince, noteLiveChange } from "./liveChanges";

export const MAX_PARTY_SIZE = 8;
const KEPT_CHAT_ITEMS = 150;

let lastChatKey = 0;

const PARTY_KEY = "party";

/** The chat belongs to one party, and goes with it. */
function showParty(party: Party | null) {
  friendsStore.setState((old) => ({ party, partyChat: party && party.id === old.party?.id ? old.partyChat : [] }));
}

/** A live change, which a reading asked for before it keeps. */
export function setParty(party: Party | null) {
  showParty(party);
  noteLiveChange(PARTY_KEY);
}

/** The party as read at the mark `asked`, unless it changed since. */
export function showReadParty(party: Party | null, asked: number) {
  if (!changedSince(PARTY_KEY, asked)) showParty(party);
}

export function addPartyChat(body: string, from?: Player) {
  const item = { key: ++lastChatKey, from, body, at: Date.now() };
  friendsStore.setState((old) => ({ partyChat: [...old.partyChat, item].slice(-KEPT_CHAT_ITEMS) }));
}

function dropInvites(unwanted: (invite: PartyInvite) => boolean) {
  friendsStore.setState((old) => ({ partyInvites: old.partyInvites.filter((invite) => !unwanted(invite)) }));
}

const dropInviteTo = (partyId: string) => dropInvites((invite) => invite.partyId === partyId);

export function addPartyInvite(partyId: string, from: Player, expiresIn: number) {
  const invite = { partyId, from, expiresAt: Date.now() + expiresIn };
  dropInviteTo(partyId);
  friendsStore.setState((old) => ({ partyInvites: [...old.partyInvites, invite] }));
  // The service does not say when one has run out.
  setTimeout(() => dropInvites((other) => other === invite), expiresIn);
}

export function canPartyInvite(friend: Friend, party: Party | null, ownUuid: string | undefined): boolean {
  if (!isOnline(friend)) return false;
  if (!party) return true;
  return party.leader === ownUuid && ![...party.members, ...party.invites].some(({ uuid }) => uuid === friend.uuid);
}

export function partyInvite(name: string) {
  return socialApi.partyInvite(name).then(({ party }) => {
    setParty(party);
    toast("Party invite sent", `${name} has 60 seconds to join.`);
  }, toastError("Couldn't invite"));
}

export function partyAccept({ partyId }: PartyInvite) {
  dropInviteTo(partyId);
  return socialApi.partyAccept(partyId).then(({ party }) => setParty(party), toastError("Couldn't join the party"));
}

export function partyDecline({ partyId }: PartyInvite) {
  dropInviteTo(partyId);
  return socialApi.partyDecline(partyId).catch(ignore);
}

export const partyLeave = () => socialApi.partyLeave().then(() => setParty(null), toastError("Couldn't leave"));

// What these three change comes back as a realtime message.
export const partyKick = (uuid: string) => socialApi.partyKick(uuid).catch(toastError("Couldn't remove"));
export const partyPromote = (uuid: string) => socialApi.partyPromote(uuid).catch(toastError("Couldn't promote"));
export const partyChat = (text: string) => socialApi.partyChat(text).catch(toastError("Message not sent"));
