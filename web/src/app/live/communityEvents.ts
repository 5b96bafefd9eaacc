/** Live news of other players: streams, clans, events, polls and ideas. */
import { emitPageEvent, type JsonObject, type MessageHandlers } from "@/lib";
import { streamProviderName } from "@/service";
import { notifyDesktop, toast, type ToastOptions } from "@/state";

interface ClanName {
  tag: string;
  name: string;
}

interface CommunityMessages {
  friendLive: { uuid: string; username: string; title?: string | null; provider: string };
  clanInvite: { from: string; clan: ClanName };
  clanJoined: { username: string; clan: ClanName };
  clanKicked: { clan: ClanName };
  eventStarting: { title: string; server?: string | null };
  pollVotes: JsonObject;
  suggestionStatus: { status: string; mine: boolean; text: string; title: string };
}

const CLAN_NEWS: ToastOptions = { cat: "clan", route: "friends" };

export const communityEvents: MessageHandlers<CommunityMessages> = {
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
};
