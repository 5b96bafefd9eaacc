import { ignore, MINUTE } from "@/lib";
import { socialApi, type ServiceInvite } from "@/service";
import { appStore, toast, toastError } from "@/state";
import { friendsStore, type ServerInvite } from "./friendsStore";
import { joinFriend } from "./joining";
import { changedSince, noteLiveChange, takeBackOnFailure } from "./liveChanges";

const USUAL_LIFETIME_MS = 5 * MINUTE;
const JOIN_FAILURE = "Couldn't join";

export function toServerInvite({ id, from, server, version, expiresAt }: ServiceInvite): ServerInvite {
  const expiry = Date.parse(expiresAt) || Date.now() + USUAL_LIFETIME_MS;
  return { id, from, server, version: version ?? null, expiresAt: expiry };
}

const inviteKey = (id: string) => `invite:${id}`;

function removeFromList(id: string) {
  friendsStore.setState((old) => ({ serverInvites: old.serverInvites.filter((invite) => invite.id !== id) }));
}

/** Answers how to take the change back. */
export function dropServerInvite(id: string): () => void {
  removeFromList(id);
  return noteLiveChange(inviteKey(id));
}

export function addServerInvite(invite: ServiceInvite) {
  removeFromList(invite.id);
  friendsStore.setState((old) => ({ serverInvites: [...old.serverInvites, toServerInvite(invite)] }));
  noteLiveChange(inviteKey(invite.id));
}

/** The service's invites as read at the mark `asked`, and those that came or went since as they are now. */
export function answeredInvites(invites: ServiceInvite[], asked: number): ServerInvite[] {
  const isLive = ({ id }: { id: string }) => changedSince(inviteKey(id), asked);
  const live = friendsStore.getState().serverInvites.filter(isLive);
  return [...invites.map(toServerInvite).filter((invite) => !isLive(invite)), ...live];
}

export function inviteToServer(name: string) {
  return socialApi.inviteToServer(name).then(({ invite }) => {
    toast("Invite sent", `${name} can join you on ${invite.server} for 5 minutes.`);
  }, toastError("Couldn't invite"));
}

export async function acceptServerInvite({ id }: ServerInvite) {
  if (appStore.getState().game.phase !== "idle") {
    return toast("Your game is open", "Accept the invite from the game: open Friends there.");
  }
  const refused = takeBackOnFailure(dropServerInvite(id), toastError(JOIN_FAILURE));
  await socialApi.acceptServerInvite(id).then((place) => joinFriend(place, JOIN_FAILURE), refused);
}

export function declineServerInvite({ id }: ServerInvite) {
  const refused = takeBackOnFailure(dropServerInvite(id), ignore);
  return socialApi.declineServerInvite(id).catch(refused);
}
