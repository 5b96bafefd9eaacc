import { defineService, found, Refusal, type Request, type Sandbox } from "../../core";
import { guests } from "../guests";
import { onLiveMessage, onPresenceChange } from "../realtime";
import { requireUser, type User } from "../users";
import { circleOf, circles, nameOf, player, presenceOf, tell, type SocialSettings } from "./people";

const API = "/api/v1/social";

export function requireFriend(sandbox: Sandbox, user: User, nameOrUuid: string): User {
  const friend = player(sandbox, nameOrUuid);
  if (!circleOf(sandbox, user.uuid).friends.has(friend.uuid)) throw new Refusal(403, "You aren't friends.");
  return friend;
}

export function befriend(sandbox: Sandbox, one: User, other: User) {
  circleOf(sandbox, one.uuid).friends.set(other.uuid, {});
  circleOf(sandbox, other.uuid).friends.set(one.uuid, {});
}

function announceChange(sandbox: Sandbox, ...concerned: User[]) {
  concerned.forEach(({ uuid }) => tell(sandbox, uuid, { type: "friendsChanged" }));
}

export function acceptFriend(sandbox: Sandbox, user: User, asker: User) {
  if (!circleOf(sandbox, user.uuid).incoming.delete(asker.uuid)) throw new Refusal(404, "That request is gone.");
  befriend(sandbox, user, asker);
  tell(sandbox, asker.uuid, { type: "friendAccepted", by: nameOf(user) });
  announceChange(sandbox, user, asker);
}

export function requestFriend(sandbox: Sandbox, user: User, other: User) {
  const [own, theirs] = [circleOf(sandbox, user.uuid), circleOf(sandbox, other.uuid)];
  if (user.uuid === other.uuid) throw new Refusal(400, "You can't add yourself.");
  if (own.friends.has(other.uuid)) throw new Refusal(409, "You're friends already.");
  if (own.incoming.has(other.uuid)) {
    acceptFriend(sandbox, user, other);
    return { status: "friends", username: other.username };
  }
  if (theirs.settings.friendRequests === "NOBODY" || theirs.blocked.has(user.uuid) || own.blocked.has(other.uuid)) {
    throw new Refusal(403, "That player isn't taking friend requests.");
  }
  theirs.incoming.add(user.uuid);
  tell(sandbox, other.uuid, { type: "friendRequest", from: nameOf(user) });
  announceChange(sandbox, other);
  return { status: "pending", username: other.username };
}

function part(sandbox: Sandbox, one: User, other: User) {
  const forget = (owner: User, { uuid }: User) => {
    circleOf(sandbox, owner.uuid).friends.delete(uuid);
    circleOf(sandbox, owner.uuid).incoming.delete(uuid);
  };
  forget(one, other);
  forget(other, one);
  announceChange(sandbox, one, other);
}

function announcePresence(sandbox: Sandbox, user: User) {
  const message = { type: "friendPresence", uuid: user.uuid, ...presenceOf(sandbox, user) };
  for (const uuid of circleOf(sandbox, user.uuid).friends.keys()) tell(sandbox, uuid, message);
}

/** Answers how many friends the heir has gained. */
function moveFriends(sandbox: Sandbox, guest: User, heir: User): number {
  const known = circleOf(sandbox, heir.uuid).friends;
  const gained = [...circleOf(sandbox, guest.uuid).friends.keys()].filter(
    (uuid) => uuid !== heir.uuid && !known.has(uuid),
  );
  gained.forEach((uuid) => befriend(sandbox, heir, player(sandbox, uuid)));
  const { byUuid } = sandbox.state(circles);
  byUuid.delete(guest.uuid);
  for (const { friends, incoming, blocked } of byUuid.values()) {
    [friends, incoming, blocked].forEach((list) => list.delete(guest.uuid));
  }
  return gained.length;
}

function followPresence(sandbox: Sandbox) {
  onPresenceChange(sandbox, (user) => {
    Object.assign(circleOf(sandbox, user.uuid), { lastSeen: new Date().toISOString(), idle: false });
    announcePresence(sandbox, user);
  });
  onLiveMessage<{ on: boolean }>(sandbox, "idle", (user, { on }) => {
    circleOf(sandbox, user.uuid).idle = on;
    announcePresence(sandbox, user);
  });
}

/** Friend requests, notes, blocks, the social settings and presence. */
export const friendships = defineService({
  routes(on, _state, sandbox) {
    sandbox.state(guests).movers.push((guest, heir) => ({ friends: moveFriends(sandbox, guest, heir) }));
    followPresence(sandbox);

    type About = Request<{ uuid: string }>;
    const user = (request: Request<object>) => requireUser(sandbox, request);
    const circle = (request: Request<object>) => circleOf(sandbox, user(request).uuid);
    const other = ({ params }: About) => player(sandbox, params.uuid);
    const named = (request: Request<object>) => player(sandbox, request.json<{ user: string }>().user);
    const friendship = (request: About) => found(circle(request).friends.get(request.params.uuid));
    const isOn = (request: About) => request.json().on === true;

    on.post(`${API}/friends/request`, (request) => requestFriend(sandbox, user(request), named(request)));
    on.post(`${API}/friends/:uuid/accept`, (request) => acceptFriend(sandbox, user(request), other(request)));
    on.delete(`${API}/friends/:uuid`, (request) => part(sandbox, user(request), other(request)));
    on.post(`${API}/friends/:uuid/favorite`, (request) => void (friendship(request).favorite = isOn(request)));
    on.post(`${API}/friends/:uuid/mute`, (request) => void (friendship(request).muted = isOn(request)));
    on.put(`${API}/friends/:uuid/note`, (request) => {
      friendship(request).note = request.json<{ body: string }>().body.trim() || null;
    });
    on.post(`${API}/report`, (request) => void user(request));
    on.post(`${API}/block`, (request) => {
      circle(request).blocked.add(named(request).uuid);
      part(sandbox, user(request), named(request));
    });
    on.delete(`${API}/block/:uuid`, (request) => void circle(request).blocked.delete(request.params.uuid));
    on.put(`${API}/settings`, (request) => {
      Object.assign(circle(request).settings, request.json<Partial<SocialSettings>>());
      announcePresence(sandbox, user(request));
    });
  },
});
