import { defineService, found, Refusal, type Sandbox } from "../../core";
import { randomHex } from "../../make/digest";
import { fromNow } from "../../make/time";
import { requireUser, type User } from "../users";
import { requireFriend } from "./friendships";
import { circleOf, nameOf, presenceOf, tell } from "./people";

const LIFETIME_MS = 5 * 60_000;
/** The stand-in game does not say where it plays. */
const USUAL_PLACE = { server: "play.orvel.example", version: "1.8.9" };

export interface ServerInvite {
  id: string;
  from: { uuid: string; username: string };
  to: string;
  server: string;
  version: string;
  expiresAt: string;
}

export function serverInvitesTo(sandbox: Sandbox, { uuid }: User): ServerInvite[] {
  return [...sandbox.state(serverInvites).byId.values()].filter(({ to }) => to === uuid);
}

function withdraw(sandbox: Sandbox, { id, to }: ServerInvite) {
  if (sandbox.state(serverInvites).byId.delete(id)) tell(sandbox, to, { type: "serverInviteGone", id });
}

export function inviteToServer(sandbox: Sandbox, user: User, friend: User) {
  if (circleOf(sandbox, friend.uuid).settings.serverInvites === "NOBODY") {
    throw new Refusal(403, "That friend isn't taking server invites.");
  }
  const { server = USUAL_PLACE.server, version = USUAL_PLACE.version } = presenceOf(sandbox, user);
  const id = `invite-${randomHex(4)}`;
  const invite = { id, from: nameOf(user), to: friend.uuid, server, version, expiresAt: fromNow(LIFETIME_MS) };
  sandbox.state(serverInvites).byId.set(id, invite);
  setTimeout(() => withdraw(sandbox, invite), LIFETIME_MS).unref();
  tell(sandbox, friend.uuid, { type: "serverInvite", invite });
  return { invite };
}

export function answerServerInvite(sandbox: Sandbox, user: User, id: string, accepted: boolean) {
  const invite = found(
    serverInvitesTo(sandbox, user).find((other) => other.id === id),
    "That invite has run out.",
  );
  withdraw(sandbox, invite);
  tell(sandbox, invite.from.uuid, { type: "serverInviteAnswer", accepted, by: nameOf(user) });
  return { server: invite.server, version: invite.version };
}

export const serverInvites = defineService({
  state: () => ({ byId: new Map<string, ServerInvite>() }),
  routes(on, _state, sandbox): void {
    on.post("/api/v1/social/invite/server", (request) => {
      const user = requireUser(sandbox, request);
      return inviteToServer(sandbox, user, requireFriend(sandbox, user, request.json<{ user: string }>().user));
    });
    on.post("/api/v1/social/invite/:id/:answer", (request) => {
      const { id, answer } = request.params;
      return answerServerInvite(sandbox, requireUser(sandbox, request), id, answer === "accept");
    });
  },
});
