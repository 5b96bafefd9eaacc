import { ignore, MINUTE } from "@/lib";
import { socialApi, type ServiceInvite } from "@/service";
import { appStore, toast, toastError } from "@/state";
import { friendsStore, type ServerInvite } from "./friendsStore";
import { joinFriend } from "./joining";

const USUAL_LIFETIME_MS = 5 * MINUTE;
const JOIN_FAILURE = "Couldn't join";

export function toServerInvite({ id, from, server, version, expiresAt }: ServiceInvite): ServerInvite {
  const expiry = Date.parse(expiresAt) || Date.now() + USUAL_LIFETIME_MS;
  return { id, from, server, version: version ?? null, expiresAt: expiry };
}

/**
 * Live changes by invite id, numbered in order, so that a list read before them does not undo them. Each entry is
 * kept until a list that was asked for after it has been shown.
 */
let changesMade = 0;
const arrived = new Map<string, number>();
const gone = new Map<string, number>();

/** The number to hand to `answeredInvites` for a list that is asked for now. */
export const inviteChangesMade = () => changesMade;

function removeFromList(id: string) {
  friendsStore.setState((old) => ({ serverInvites: old.serverInvites.filter((invite) => invite.id !== id) }));
}

export function dropServerInvite(id: string) {
  removeFromList(id);
  arrived.delete(id);
  gone.set(id, ++changesMade);
}

export function addServerInvite(invite: ServiceInvite) {
  removeFromList(invite.id);
  friendsStore.setState((old) => ({ serverInvites: [...old.serverInvites, toServerInvite(invite)] }));
  gone.delete(invite.id);
  arrived.set(invite.id, ++changesMade);
}

function forgetChangesUpTo(seen: number) {
  for (const changes of [arrived, gone]) {
    for (const [id, change] of changes) if (change <= seen) changes.delete(id);
  }
}

/** The service's invites, asked for when `changesMade` was `asked`, with the live changes since laid over them. */
export function answeredInvites(invites: ServiceInvite[], asked: number): ServerInvite[] {
  const changedSince = (changes: Map<string, number>, id: string) => (changes.get(id) ?? 0) > asked;
  const newer = friendsStore.getState().serverInvites.filter(({ id }) => changedSince(arrived, id));
  const kept = invites
    .map(toServerInvite)
    .filter(({ id }) => !changedSince(gone, id) && !newer.some((invite) => invite.id === id));
  forgetChangesUpTo(asked);
  return [...kept, ...newer];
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
  dropServerInvite(id);
  await socialApi.acceptServerInvite(id).then((place) => joinFriend(place, JOIN_FAILURE), toastError(JOIN_FAILURE));
}

export function declineServerInvite({ id }: ServerInvite) {
  dropServerInvite(id);
  return socialApi.declineServerInvite(id).catch(ignore);
}
