import { Answer, defineService, html, redirect, Refusal, type Request, type Sandbox } from "../core";
import { randomHex, sha1 } from "../make/digest";

const OAUTH = "https://login.live.com";
const DESKTOP_PAGE = `${OAUTH}/oauth20_desktop.srf`;

export interface MicrosoftPlayer {
  /** The Minecraft profile's id: 32 hexadecimal digits. */
  id: string;
  name: string;
  ownsJavaEdition: boolean;
  /** Makes XSTS refuse the player with this `XErr`. */
  xboxError?: number;
  skin?: { png: Uint8Array; variant: string };
}

/** Each step of the sign-in chain takes a token of one kind and hands out the next. */
type TokenKind = "code" | "access" | "refresh" | "xbox" | "xsts" | "minecraft";

export function microsoftPlayer(name: string): MicrosoftPlayer {
  return { id: sha1(`microsoft:${name}`).slice(0, 32), name, ownsJavaEdition: true };
}

export function issueToken(sandbox: Sandbox, kind: TokenKind, player: MicrosoftPlayer): string {
  const token = `${kind}-${randomHex(20)}`;
  sandbox.state(microsoft).tokens.set(token, player.id);
  return token;
}

export function playerOfToken(sandbox: Sandbox, kind: TokenKind, token?: string | null): MicrosoftPlayer | undefined {
  const { players, tokens } = sandbox.state(microsoft);
  return token?.startsWith(`${kind}-`) ? players.find(({ id }) => id === tokens.get(token)) : undefined;
}

/** Where the sign-in window ends up when `name` is picked on the page at `authorizeUrl`; without a name, on "Cancel". */
export function signInRedirect(sandbox: Sandbox, authorizeUrl: string | URL, name?: string | null): string {
  const player = sandbox.state(microsoft).players.find((candidate) => candidate.name === name);
  const outcome = new URLSearchParams({ state: new URL(authorizeUrl).searchParams.get("state") ?? "" });
  if (player) outcome.set("code", issueToken(sandbox, "code", player));
  else outcome.set("error", "access_denied");
  return `${DESKTOP_PAGE}?${outcome}`;
}

function signInPage(players: MicrosoftPlayer[], { query }: Request<object>): string {
  const link = (name: string) => `/pick?${new URLSearchParams({ state: query.get("state") ?? "", name })}`;
  const choices = players.map(({ name }, index) => `<a href="${link(name)}" ${index ? "" : "autofocus"}>${name}</a>`);
  return `<!doctype html><title>Sign in</title>
    <style>
      body { font: 15px sans-serif; max-width: 340px; margin: 15vh auto; color: #1b1b1b; background: #fff }
      a { display: block; margin: 8px 0; padding: 14px; border: 1px solid #ccc; color: inherit; text-decoration: none }
      a:hover, a:focus { background: #e8f0fb }
    </style>
    <h1>Pick an account</h1><p>This page stands in for Microsoft's. None of these accounts is real.</p>
    ${choices.join("")}<a href="${link("")}">Cancel</a>`;
}

function grant(sandbox: Sandbox, form: URLSearchParams) {
  const code = form.get("code") ?? "";
  const player =
    form.get("grant_type") === "refresh_token"
      ? playerOfToken(sandbox, "refresh", form.get("refresh_token"))
      : playerOfToken(sandbox, "code", code);
  if (!player || form.get("redirect_uri") !== DESKTOP_PAGE) throw new Refusal(400, "Bad grant.", "invalid_grant");
  sandbox.state(microsoft).tokens.delete(code);
  return {
    token_type: "bearer",
    access_token: issueToken(sandbox, "access", player),
    refresh_token: issueToken(sandbox, "refresh", player),
  };
}

export const userHash = (player: MicrosoftPlayer) => sha1(player.id).slice(0, 16);

function xboxToken(sandbox: Sandbox, kind: TokenKind, player: MicrosoftPlayer) {
  return { Token: issueToken(sandbox, kind, player), DisplayClaims: { xui: [{ uhs: userHash(player) }] } };
}

/** Microsoft account OAuth, Xbox Live user authentication and XSTS. */
export const microsoft = defineService({
  savedAs: "microsoft",
  state: () => ({
    players: [microsoftPlayer("Juniper"), microsoftPlayer("CopperFox")],
    /** The player's id for each token handed out. */
    tokens: new Map<string, string>(),
    /** The one ticket form that Xbox Live accepts: "", "d=" or "t=". */
    ticketPrefix: "",
    /** When set, the sign-in page picks this player at once. */
    autoPick: null as string | null,
  }),
  routes(on, state, sandbox) {
    on.get(`${OAUTH}/oauth20_authorize.srf`, (request) => {
      const { autoPick, players } = state();
      return autoPick ? redirect(signInRedirect(sandbox, request.url, autoPick)) : html(signInPage(players, request));
    });
    on.get(`${OAUTH}/pick`, ({ url, query }) => redirect(signInRedirect(sandbox, url, query.get("name"))));
    on.get(DESKTOP_PAGE, () => html("<!doctype html><title>Signed in</title>"));
    on.post(`${OAUTH}/oauth20_token.srf`, (request) => grant(sandbox, request.form()));

    on.post("https://user.auth.xboxlive.com/user/authenticate", (request) => {
      const ticket = request.json<{ Properties: { RpsTicket: string } }>().Properties.RpsTicket;
      const prefix = state().ticketPrefix;
      const player = ticket.startsWith(prefix) && playerOfToken(sandbox, "access", ticket.slice(prefix.length));
      return player ? xboxToken(sandbox, "xbox", player) : new Answer(400, {});
    });

    on.post("https://xsts.auth.xboxlive.com/xsts/authorize", (request) => {
      const [token] = request.json<{ Properties: { UserTokens: string[] } }>().Properties.UserTokens;
      const player = playerOfToken(sandbox, "xbox", token);
      if (!player || player.xboxError) return new Answer(401, { XErr: player?.xboxError ?? 0 });
      return xboxToken(sandbox, "xsts", player);
    });
  },
});
