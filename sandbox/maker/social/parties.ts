import { defineService, found, Refusal, type Request, type Sandbox } from "../../core";
import { randomHex } from "../../make/digest";
import type { LiveMessage } from "../realtime";
import { requireUser, type User } from "../users";
import { requireFriend } from "./friendships";
import { nameOf, player, tell, withPresence } from "./people";

const API = "/api/v1/social/party";
const MAX_MEMBERS = 8;
const INVITE_MS = 60_000;

interface Party {
  id: string;
  leader: string;
  members: Set<string>;
  invited: Set<string>;
}

function partyOf(sandbox: Sandbox, { uuid }: User): Party | undefined {
  return [...sandbox.state(parties).byId.values()].find(({ members }) => members.has(uuid));
}

function describe(sandbox: Sandbox, { id, leader, members, invited }: Party) {
  const listed = (uuids: Set<string>) => [...uuids].map((uuid) => withPresence(sandbox, uuid));
  return { id, leader, members: listed(members), invites: listed(invited), call: false };
}

export function partyShownTo(sandbox: Sandbox, user: User) {
  const party = partyOf(sandbox, user);
  return party ? describe(sandbox, party) : null;
}

function tellMembers(sandbox: Sandbox, { members }: Party, message: LiveMessage) {
  members.forEach((uuid) => tell(sandbox, uuid, message));
}

function publish(sandbox: Sandbox, party: Party, notice?: string) {
  tellMembers(sandbox, party, { type: "party", party: describe(sandbox, party) });
  if (notice) tellMembers(sandbox, party, { type: "partyNotice", text: notice });
}

function ledParty(sandbox: Sandbox, user: User): Party {
  const party = partyOf(sandbox, user);
  if (party?.leader !== user.uuid) throw new Refusal(403, "Only the party leader can do that.");
  return party;
}

function withdrawInvite(sandbox: Sandbox, party: Party, { uuid }: User) {
  if (party.invited.delete(uuid)) publish(sandbox, party);
}

export function inviteToParty(sandbox: Sandbox, user: User, friend: User) {
  if (!partyOf(sandbox, user)) {
    const id = `party-${randomHex(4)}`;
    sandbox.state(parties).byId.set(id, { id, leader: user.uuid, members: new Set([user.uuid]), invited: new Set() });
  }
  const party = ledParty(sandbox, user);
  if (party.members.size + party.invited.size >= MAX_MEMBERS) throw new Refusal(409, "The party is full.");
  party.invited.add(friend.uuid);
  setTimeout(() => withdrawInvite(sandbox, party, friend), INVITE_MS).unref();
  publish(sandbox, party);
  tell(sandbox, friend.uuid, { type: "partyInvite", partyId: party.id, from: nameOf(user), expiresIn: INVITE_MS });
  return { party: describe(sandbox, party) };
}

export function leaveParty(sandbox: Sandbox, user: User) {
  const party = partyOf(sandbox, user);
  if (!party) return;
  party.members.delete(user.uuid);
  tell(sandbox, user.uuid, { type: "party", party: null });
  const [oldest] = party.members;
  if (!oldest) return void sandbox.state(parties).byId.delete(party.id);
  if (party.leader === user.uuid) party.leader = oldest;
  publish(sandbox, party, `${user.username} left the party.`);
}

export function joinParty(sandbox: Sandbox, user: User, id: string) {
  const party = sandbox.state(parties).byId.get(id);
  if (!party?.invited.delete(user.uuid)) throw new Refusal(404, "That invite has run out.");
  leaveParty(sandbox, user);
  party.members.add(user.uuid);
  publish(sandbox, party, `${user.username} joined the party.`);
  return { party: describe(sandbox, party) };
}

export function chatInParty(sandbox: Sandbox, user: User, body: string) {
  const party = found(partyOf(sandbox, user), "You're not in a party.");
  tellMembers(sandbox, party, { type: "partyChat", message: { from: nameOf(user), body } });
}

export const parties = defineService({
  state: () => ({ byId: new Map<string, Party>() }),
  routes(on, state, sandbox): void {
    const user = (request: Request<object>) => requireUser(sandbox, request);
    const named = (request: Request<object>) => request.json<{ user: string }>().user;

    function leaderActsOn(request: Request<object>) {
      const party = ledParty(sandbox, user(request));
      const member = player(sandbox, named(request));
      if (!party.members.has(member.uuid)) throw new Refusal(404, "They aren't in your party.");
      return { party, member };
    }

    on.post(`${API}/invite`, (request) =>
      inviteToParty(sandbox, user(request), requireFriend(sandbox, user(request), named(request))),
    );
    on.post(`${API}/:id/accept`, (request) => joinParty(sandbox, user(request), request.params.id));
    on.post(`${API}/:id/decline`, (request) =>
      withdrawInvite(sandbox, found(state().byId.get(request.params.id)), user(request)),
    );
    on.post(`${API}/leave`, (request) => leaveParty(sandbox, user(request)));
    on.post(`${API}/chat`, (request) => chatInParty(sandbox, user(request), request.json<{ body: string }>().body));
    on.post(`${API}/kick`, (request) => leaveParty(sandbox, leaderActsOn(request).member));
    on.post(`${API}/promote`, (request) => {
      const { party, member } = leaderActsOn(request);
      party.leader = member.uuid;
      publish(sandbox, party, `${member.username} leads the party now.`);
    });
  },
});
