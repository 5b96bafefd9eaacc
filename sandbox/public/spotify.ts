import { createHash } from "node:crypto";
import { defineService, html, png, Refusal, type Request, type Router, type Sandbox } from "../core";
import { randomHex } from "../make/digest";
import { coverArt, songAt } from "../make/music";

const ACCOUNTS = "https://accounts.spotify.com";
const API = "https://api.spotify.com/v1/me";
const SONG_MS = 184_000;

const initialState = () => ({
  profile: { id: "robin", display_name: "Robin", product: "premium" },
  /** How long new access tokens last. */
  tokenSeconds: 3600,
  /** The authorization request behind each unused code. */
  codes: new Map<string, Record<string, string>>(),
  accessTokens: new Set<string>(),
  /** The client id of each unused refresh token. */
  refreshTokens: new Map<string, string>(),
  /** `playedMs` counts from the first song's start up to `since`, which is null during a pause. */
  player: { playedMs: 42_000, since: Date.now() as number | null },
});
type State = ReturnType<typeof initialState>;

/** Where the browser goes when the player agrees on the page at `authorizeUrl`, or declines. */
export function spotifyRedirect(sandbox: Sandbox, authorizeUrl: string | URL, agrees = true): string {
  const asked = Object.fromEntries(new URL(authorizeUrl).searchParams);
  const code = randomHex(16);
  if (agrees) sandbox.state(spotify).codes.set(code, asked);
  const outcome = new URLSearchParams(agrees ? { code } : { error: "access_denied" });
  outcome.set("state", asked.state ?? "");
  return `${asked.redirect_uri}?${outcome}`;
}

/** Codes and refresh tokens work once, and only for the client that they were given to. */
function redeem({ codes, refreshTokens }: State, form: Record<string, string>): boolean {
  const { code = "", code_verifier = "", refresh_token = "" } = form;
  if (form.grant_type === "refresh_token") {
    return refreshTokens.get(refresh_token) === form.client_id && refreshTokens.delete(refresh_token);
  }
  const asked = codes.get(code);
  codes.delete(code);
  return (
    asked?.code_challenge === createHash("sha256").update(code_verifier).digest("base64url") &&
    asked.client_id === form.client_id &&
    asked.redirect_uri === form.redirect_uri
  );
}

function accountRoutes(on: Router, state: () => State, sandbox: Sandbox) {
  on.get(`${ACCOUNTS}/authorize`, ({ url }) => {
    const link = (text: string, agrees: boolean) =>
      `<p><a href="${new URL(spotifyRedirect(sandbox, url, agrees))}">${text}</a></p>`;
    return html(`<!doctype html><title>Link your account</title>${link("Agree", true)}${link("Cancel", false)}`);
  });
  on.post(`${ACCOUNTS}/api/token`, (request) => {
    const form = Object.fromEntries(request.form());
    if (!redeem(state(), form)) throw new Refusal(400, "Invalid grant.", "invalid_grant");
    const tokens = { access_token: `access-${randomHex(16)}`, refresh_token: `refresh-${randomHex(16)}` };
    state().accessTokens.add(tokens.access_token);
    state().refreshTokens.set(tokens.refresh_token, form.client_id ?? "");
    return { ...tokens, token_type: "Bearer", expires_in: state().tokenSeconds };
  });
}

const playedMs = ({ player }: State) => player.playedMs + (player.since === null ? 0 : Date.now() - player.since);

function describePlayer(state: State) {
  const played = playedMs(state);
  const { title, artist } = songAt(Math.floor(played / SONG_MS));
  const image = (width: number) => ({ width, url: `https://i.scdn.co/image/${width}/${encodeURIComponent(title)}` });
  return {
    is_playing: state.player.since !== null,
    progress_ms: played % SONG_MS,
    item: {
      name: title,
      duration_ms: SONG_MS,
      artists: [{ name: artist }],
      album: { images: [640, 300, 64].map(image) },
    },
  };
}

function playerRoutes(on: Router, state: () => State) {
  const linked = ({ bearer = "" }: Request<object>) => {
    if (!state().accessTokens.has(bearer)) throw new Refusal(401, "Invalid access token.");
    return state();
  };
  const control = (playing: boolean, skip?: number) => (request: Request<object>) => {
    if (linked(request).profile.product !== "premium") throw new Refusal(403, "Premium required.");
    const played = playedMs(state());
    const target = skip ? Math.max(0, Math.floor(played / SONG_MS) + skip) * SONG_MS : played;
    state().player = { playedMs: target, since: playing ? Date.now() : null };
  };
  on.get(API, (request) => linked(request).profile);
  on.get(`${API}/player`, (request) => describePlayer(linked(request)));
  on.post(`${API}/player/next`, control(true, 1));
  on.post(`${API}/player/previous`, control(true, -1));
  on.put(`${API}/player/play`, control(true));
  on.put(`${API}/player/pause`, control(false));
  on.get("https://i.scdn.co/image/:width/:title", ({ params }) => png(coverArt(params.title)));
}

/** Spotify's accounts service and Web API, with one listener whose music is always on. */
export const spotify = defineService<State>({
  savedAs: "spotify",
  state: initialState,
  routes(on, state, sandbox) {
    accountRoutes(on, state, sandbox);
    playerRoutes(on, state);
  },
});
