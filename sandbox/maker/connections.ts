/** Accounts of other services linked to a profile, and the community's Discord server. */
import { defineService, found, html, Refusal, type Sandbox } from "../core";
import { randomHex } from "../make/digest";
import { WEBSITE } from "./bootstrap";
import { pushTo } from "./realtime";
import { requireUser, users, type User } from "./users";

const PROVIDERS = { twitch: "Twitch", kick: "Kick" };
type Provider = keyof typeof PROVIDERS;

interface Stream {
  provider: Provider;
  displayName: string;
  url: string;
  visible: boolean;
  live: boolean;
  liveTitle: string | null;
}

interface Links {
  discord: { linked: boolean; name: string | null; visible: boolean; rewarded: boolean };
  streams: Stream[];
}

/** Who is in the Discord server right now. */
const MEMBERS = [
  { name: "Juniper", status: "online", game: "Orvel Client" },
  { name: "BlazeRunner", status: "dnd", game: "Minecraft 1.8.9" },
  { name: "MossyMara", status: "online", game: "Pinewood SMP" },
  { name: "Kelp_King", status: "idle", game: null },
  { name: "EnderElla", status: "online", game: null },
  { name: "Quartzy", status: "dnd", game: "Minecraft 1.21.1" },
  { name: "Tobiko", status: "idle", game: null },
  { name: "lantern_lu", status: "online", game: "Bed Wars" },
  { name: "redstone_rue", status: "online", game: null },
];

const isProvider = (name: string): name is Provider => name in PROVIDERS;

export const connections = defineService({
  savedAs: "connections",
  state: () => ({
    links: new Map<string, Links>(),
    /** Link codes waiting for /link in the Discord server, with the UUID that asked. */
    codes: new Map<string, string>(),
    available: { twitch: true, kick: false } as Record<Provider, boolean>,
    online: 1534,
  }),
  routes(on, state, sandbox) {
    on.get("/api/v1/me/connections", (request) => {
      const { discord, streams } = linksOf(sandbox, requireUser(sandbox, request));
      return {
        discord,
        linkReward: { cosmeticId: "cape-discord" },
        connections: streams,
        available: state().available,
      };
    });

    on.post("/api/v1/discord/link-code", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const code = randomHex(3).toUpperCase();
      state().codes.set(code, uuid);
      return { code };
    });

    on.delete("/api/v1/discord/link", (request) => {
      const user = requireUser(sandbox, request);
      Object.assign(linksOf(sandbox, user).discord, { linked: false, name: null });
      user.discordLinked = false;
      return {};
    });

    on.post("/api/v1/me/connections/:kind", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const provider = knownProvider(request.params.kind);
      if (!state().available[provider]) throw new Refusal(409, `Linking ${PROVIDERS[provider]} isn't open yet.`);
      return { url: `${WEBSITE}/connect/${provider}?player=${uuid}` };
    });

    on.patch("/api/v1/me/connections/:kind", (request) => {
      const user = requireUser(sandbox, request);
      const { visible } = request.json<{ visible: boolean }>();
      const links = linksOf(sandbox, user);
      const kind = request.params.kind;
      const link = kind === "discord" ? links.discord : found(links.streams.find(({ provider }) => provider === kind));
      link.visible = visible === true;
      return {};
    });

    on.delete("/api/v1/me/connections/:kind", (request) => {
      const links = linksOf(sandbox, requireUser(sandbox, request));
      links.streams = links.streams.filter(({ provider }) => provider !== request.params.kind);
      return {};
    });

    // The browser's side of linking a channel: signing in there links it.
    on.get("/connect/:kind", (request) => {
      const user = found(sandbox.state(users).byUuid.get(request.query.get("player") ?? ""), "Sign in to Orvel first.");
      linkStream(sandbox, user.uuid, knownProvider(request.params.kind));
      return html("<h1>Linked!</h1><p>You can go back to Orvel.</p>");
    });

    on.get("/api/v1/community/discord", () => ({
      url: "https://discord.example/invite/orvel",
      discord: {
        name: "Orvel Community",
        online: state().online,
        members: MEMBERS.map((member) => ({ ...member, avatar: null })),
      },
    }));
  },
});

function knownProvider(name: string): Provider {
  if (!isProvider(name)) throw new Refusal(404, "We don't link that service.");
  return name;
}

function linksOf(sandbox: Sandbox, { uuid }: Pick<User, "uuid">): Links {
  const { links } = sandbox.state(connections);
  if (!links.has(uuid)) {
    const discord = { linked: false, name: null, visible: true, rewarded: false };
    links.set(uuid, { discord, streams: [] });
  }
  return links.get(uuid)!;
}

/** Plays the Discord bot that hears "/link CODE" from `discordName`. */
export function redeemLinkCode(sandbox: Sandbox, code: string, discordName: string): void {
  const uuid = found(sandbox.state(connections).codes.get(code), "That code has expired.");
  sandbox.state(connections).codes.delete(code);
  Object.assign(linksOf(sandbox, { uuid }).discord, { linked: true, name: discordName, rewarded: true });
  pushTo(sandbox, uuid, { type: "connections" });
}

export function linkStream(sandbox: Sandbox, uuid: string, provider: Provider, live = false): void {
  const links = linksOf(sandbox, { uuid });
  const name = sandbox.state(users).byUuid.get(uuid)?.username ?? "OrvelPlayer";
  const stream: Stream = {
    provider,
    displayName: name,
    url: `https://${provider}.example/${name.toLowerCase()}`,
    visible: true,
    live,
    liveTitle: live ? "Late-night Bed Wars" : null,
  };
  links.streams = [...links.streams.filter((other) => other.provider !== provider), stream];
  pushTo(sandbox, uuid, { type: "connections" });
}
