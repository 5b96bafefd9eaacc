import { defineService, type Sandbox } from "../../core";
import { drawScenery } from "../../make/scenery";
import { fromNow, HOUR_MS } from "../../make/time";
import { addAttachment } from "../attachments";
import { requireUser, type User } from "../users";
import { befriend } from "./friendships";
import { storeMessage, unreadMessages, type Draft } from "./messages";
import { partyShownTo } from "./parties";
import { circleOf, circles, nameOf, player, withPresence } from "./people";
import { serverInvitesTo } from "./server-invites";

const FIRST_FRIENDS = ["Juniper", "BlazeRunner", "MossyMara", "Kelp_King", "redstone_rue", "Tobiko"];

function writeFirstChats(sandbox: Sandbox, user: User) {
  const [juniper, mara] = [player(sandbox, "Juniper"), player(sandbox, "MossyMara")];
  const attachmentId = addAttachment(sandbox, { mime: "image/png", bytes: drawScenery("pinewood").png() });
  const yesterday = (from: User, to: User, draft: Draft) =>
    Object.assign(storeMessage(sandbox, from, to, draft), { at: fromNow(-20 * HOUR_MS), read: true });

  yesterday(mara, user, { body: "Found the perfect spot for our base", attachmentId });
  yesterday(user, mara, { body: "That view! I'll bring spruce and lanterns." });
  yesterday(mara, user, { body: "Deal. See you on Pinewood 🌲" });
  storeMessage(sandbox, juniper, user, { body: `Hey ${user.username}, welcome to Orvel! 👋` });
  storeMessage(sandbox, juniper, user, { body: "Write party, server, clan or picture, and I'll send you one." });
}

function welcome(sandbox: Sandbox, user: User) {
  const residentsBut = (names: string[]) =>
    names.map((name) => player(sandbox, name)).filter(({ uuid }) => uuid !== user.uuid);
  residentsBut(FIRST_FRIENDS).forEach((resident) => befriend(sandbox, user, resident));
  residentsBut(["EnderElla"]).forEach(({ uuid }) => circleOf(sandbox, user.uuid).incoming.add(uuid));
  writeFirstChats(sandbox, user);
}

function overviewFor(sandbox: Sandbox, user: User) {
  const { friends, incoming, blocked, settings } = circleOf(sandbox, user.uuid);
  const names = (uuids: Iterable<string>) => [...uuids].map((uuid) => nameOf(player(sandbox, uuid)));
  const asked = [...sandbox.state(circles).byUuid].filter(([, circle]) => circle.incoming.has(user.uuid));
  return {
    friends: [...friends].map(([uuid, friendship]) => ({
      ...withPresence(sandbox, uuid),
      ...friendship,
      unread: unreadMessages(sandbox, user.uuid, uuid).length,
    })),
    incoming: names(incoming),
    outgoing: names(asked.map(([uuid]) => uuid)),
    blocked: names(blocked),
    settings,
    party: partyShownTo(sandbox, user),
    invites: serverInvitesTo(sandbox, user),
  };
}

/** A player's whole social picture. The first look finds friends and chats, unless `welcomes` is turned off. */
export const socialOverview = defineService({
  savedAs: "social-overview",
  state: () => ({ welcomes: true, welcomed: new Set<string>() }),
  routes(on, state, sandbox) {
    on.get("/api/v1/social", (request) => {
      const user = requireUser(sandbox, request);
      const { welcomes, welcomed } = state();
      if (welcomes && !welcomed.has(user.uuid)) welcome(sandbox, user);
      welcomed.add(user.uuid);
      return overviewFor(sandbox, user);
    });
  },
});
