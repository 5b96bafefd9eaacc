/** Live news of other players: streams, clans, events, polls and ideas. */
import * as v from "valibot";
import { emitPageEvent, messageTable } from "@/lib";
import { streamProviderName } from "@/service";
import { notifyDesktop, toast, type ToastOptions } from "@/state";

const text = v.string();
const clan = v.object({ tag: text, name: text });

const shapes = {
  friendLive: v.object({ uuid: v.optional(text), username: text, title: v.nullish(text), provider: text }),
  clanInvite: v.object({ from: text, clan }),
  clanJoined: v.object({ username: text, clan }),
  clanKicked: v.object({ clan }),
  eventStarting: v.object({ title: text, server: v.nullish(text) }),
  // Its page reads the votes it knows.
  pollVotes: v.looseObject({}),
  suggestionStatus: v.object({ status: text, mine: v.boolean(), text, title: text }),
};

const CLAN_NEWS: ToastOptions = { cat: "clan", route: "friends" };

export const communityEvents = messageTable(shapes, {
  friendLive({ uuid, username, title, provider }) {
    const body = [title, streamProviderName(provider)].filter(Boolean).join(" · ");
    toast(`${username} is live`, body, "info", { cat: "live", uuid, route: "friends" });
  },

  clanInvite({ from, clan }) {
    toast(`${from} invited you to [${clan.tag}]`, `Join ${clan.name} from Friends → Clan.`, "info", CLAN_NEWS);
    emitPageEvent("orvel:clan");
  },

  clanJoined({ username, clan }) {
    toast(`${username} joined [${clan.tag}]`, undefined, "info", CLAN_NEWS);
    emitPageEvent("orvel:clan");
  },

  clanKicked({ clan }) {
    toast(`You were removed from [${clan.tag}]`, clan.name, "error");
    emitPageEvent("orvel:clan");
  },

  eventStarting({ title, server }) {
    const heading = `${title} is starting`;
    const where = server && `Join on ${server}.`;
    toast(heading, where || "Jump in!", "info", { cat: "news", route: "home" });
    notifyDesktop(heading, where, "home", "news");
    emitPageEvent("orvel:events");
  },

  pollVotes: (message) => emitPageEvent("orvel:pollVotes", message),

  suggestionStatus({ status, mine, text, title }) {
    if (status === "OPEN") return;
    toast(mine ? `Your idea ${text}` : `An idea you voted for ${text}`, title, "info", { cat: "news" });
  },
});
