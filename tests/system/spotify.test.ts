import { createHash } from "node:crypto";
import { once } from "node:events";
import { readFileSync, statSync } from "node:fs";
import { connect } from "node:net";
import { join } from "node:path";
import { expect, test } from "vitest";
import { coverArt, songAt } from "../../sandbox/make/music";
import { spotify, spotifyRedirect } from "../../sandbox/public/spotify";
import { putFile, startLauncher, waitFor, type Launcher } from "../support";
import { addSessionBus, SONG_SECONDS, startSpotifyApp } from "../support/spotify-app";

const TOKEN = "POST https://accounts.spotify.com/api/token";
const PROFILE = "GET https://api.spotify.com/v1/me";
const PLAYER = "GET https://api.spotify.com/v1/me/player";

const tokenFile = ({ home }: Launcher) => join(home.appDataDir, "spotify.dpapi");
const nowPlaying = (launcher: Launcher) => launcher.call("spotify_now_playing");
const control = (launcher: Launcher, action: string, playing = false) =>
  launcher.call("spotify_control", { action, playing });

/** Starts a sign-in, whose outcome is the status or the sentence that it fails with. */
async function beginSignIn(launcher: Launcher) {
  const earlier = launcher.desktop("open_url").length;
  const outcome = launcher.call("spotify_connect").catch(({ message }: Error) => message);
  const { url } = await waitFor("the browser", () => launcher.desktop("open_url")[earlier]);
  return { outcome, page: new URL(String(url)) };
}

async function signIn(launcher: Launcher, agrees = true) {
  const { outcome, page } = await beginSignIn(launcher);
  await fetch(spotifyRedirect(launcher.sandbox, page, agrees));
  return outcome;
}

test("a sign-in outlasts stray and silent connections, and is stored protected", async () => {
  const launcher = await startLauncher({ env: { ULMAR_SPOTIFY_CLIENT_ID: "former-name" } });
  const { outcome, page } = await beginSignIn(launcher);
  expect(page.searchParams.get("client_id")).toBe("former-name");
  expect(await launcher.failure("spotify_disconnect")).toBe("Spotify is busy. Try again shortly.");

  const callback = spotifyRedirect(launcher.sandbox, page);
  for (const stray of [`${callback}&state=other`, callback.replace("/callback", "/Callback")]) {
    expect((await fetch(stray)).status).toBe(404);
  }
  expect((await fetch(callback, { method: "POST" })).status).toBe(404);
  // More than the sign-in's two minutes would cover, were each waited out in turn.
  const silent = Array.from({ length: 70 }, () => connect(Number(new URL(callback).port), "127.0.0.1").resume());
  await Promise.all(silent.map((connection) => once(connection, "connect")));
  expect(await (await fetch(callback)).text()).toBe("Return to Orvel Client to see the result.");
  for (const connection of silent) connection.destroy();

  const linked = { connected: true, name: "Robin", premium: true };
  expect(await outcome).toEqual(linked);
  await expect(fetch(callback)).rejects.toThrow();
  expect(readFileSync(tokenFile(launcher), "latin1")).not.toMatch(/access|refresh|Robin/);
  expect(statSync(tokenFile(launcher)).mode & 0o777).toBe(0o600);
  await launcher.restart();
  expect(await launcher.call("spotify_status")).toEqual(linked);
});

test("a failed sign-in says why and keeps the earlier link; a damaged link can be removed", async () => {
  const launcher = await startLauncher();
  launcher.sandbox.script(PROFILE, { body: { id: "robin", display_name: null }, times: 1 });
  expect(await signIn(launcher)).toEqual({ connected: true, name: "robin", premium: null });
  const stored = readFileSync(tokenFile(launcher));

  expect(await signIn(launcher, false)).toBe("Spotify authorization was cancelled.");
  for (const [target, answer, sentence] of [
    [TOKEN, { status: 400 }, "Spotify rejected the authorization (HTTP 400)."],
    [TOKEN, { body: { access_token: "a" } }, "Spotify sent an invalid token response."],
    [PROFILE, { status: 403 }, "Spotify only lets accounts we approve link for now."],
    [PROFILE, { status: 401 }, "Spotify could not read your account profile (HTTP 401)."],
    [PROFILE, { body: "<html>" }, "Spotify sent an invalid profile."],
  ] as const) {
    launcher.sandbox.script(target, { ...answer, times: 1 });
    expect(await signIn(launcher)).toContain(sentence);
  }
  launcher.sandbox.script(TOKEN, { body: { access_token: "a", expires_in: 1 } });
  launcher.sandbox.script(PROFILE, { body: {} });
  expect(await signIn(launcher)).toBe("Spotify did not return a refresh token.");
  expect(readFileSync(tokenFile(launcher))).toEqual(stored);

  putFile(tokenFile(launcher), '{"clientId":"","accessToken":"","refreshToken":"","expiresAt":1}');
  await launcher.failure("spotify_status");
  expect(await launcher.call("spotify_disconnect")).toEqual({ connected: false });
  expect(await launcher.call("spotify_status")).toEqual({ connected: false });
});

test("a token about to expire is refreshed, and the newest refresh token is kept", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  sandbox.state(spotify).tokenSeconds = 60;
  await signIn(launcher);
  expect(await nowPlaying(launcher)).not.toBeNull();

  sandbox.script(TOKEN, { status: 400, times: 1 });
  expect(await control(launcher, "next")).toBe("nothing");
  sandbox.script(TOKEN, { body: { access_token: "unknown", expires_in: 0 }, times: 1 });
  expect(await control(launcher, "next")).toBe("error");

  sandbox.state(spotify).tokenSeconds = 3600;
  expect([await control(launcher, "next"), await control(launcher, "next")]).toEqual(["ok", "ok"]);
  expect(sandbox.requests(TOKEN)).toHaveLength(5);
});

test("a linked account is read and controlled through the Web API", async () => {
  const launcher = await startLauncher();
  await signIn(launcher);
  await control(launcher, "next");
  await control(launcher, "toggle", true);
  expect(await nowPlaying(launcher)).toMatchObject({
    ...songAt(1),
    playing: false,
    art: expect.stringMatching("/64/"),
  });
  await control(launcher, "toggle", false);
  expect(await nowPlaying(launcher)).toMatchObject({ playing: true });

  const images = (...widths: number[]) => widths.map((width) => ({ width, url: `w${width}` }));
  const bare = { title: "T", artist: "", art: null, playing: null, progress: 0, duration: 0 };
  for (const [item, expected] of [
    [null, null],
    [{ name: "T", artists: [], show: { name: "S" } }, bare],
    [
      { name: "T", show: { name: "S" }, images: images(60, 50) },
      { ...bare, artist: "S", art: "w60" },
    ],
    [
      { name: "T", artists: [{ name: "A" }, {}, { name: "B" }], album: { images: images(640, 300, 63) } },
      { ...bare, artist: "A, B", art: "w300" },
    ],
  ]) {
    launcher.sandbox.script(PLAYER, { body: { item }, times: 1 });
    expect(await nowPlaying(launcher)).toEqual(expected);
  }

  launcher.sandbox.script("POST https://api.spotify.com/v1/me/player/previous", { status: 404 });
  expect(await control(launcher, "previous")).toBe("nothing");
  launcher.sandbox.state(spotify).profile.product = "free";
  expect(await control(launcher, "next")).toBe("premium");
  await expect(control(launcher, "Next")).rejects.toThrow("Invalid Spotify playback control.");
});

test("the Spotify app is read and controlled through its media session", async () => {
  const launcher = await startLauncher({ prepare: addSessionBus });
  const expectTrack = (track: object | null) =>
    expect.poll(() => launcher.call("spotify_system"), { timeout: 20_000 }).toMatchObject({ supported: true, track });
  await expectTrack(null);

  const [first, second] = [songAt(0), songAt(1)];
  const app = await startSpotifyApp(launcher.rig, [first, second]);
  const art = `asset://localhost/checked/${createHash("sha256").update(coverArt(first.title)).digest("hex")}`;
  await expectTrack({
    ...first,
    art,
    playing: false,
    progress: expect.closeTo(5000, -3),
    duration: SONG_SECONDS * 1000,
  });
  expect(await control(launcher, "next")).toBe("ok");
  await expectTrack({ ...second, art: expect.not.stringContaining(art) });
  await control(launcher, "previous");
  await control(launcher, "toggle");
  await expectTrack({ ...first, playing: true });

  await signIn(launcher);
  launcher.sandbox.script(PLAYER, { status: 204 });
  expect(await nowPlaying(launcher)).toMatchObject({ ...first, art });

  await launcher.call("spotify_disconnect");
  await app.stop();
  await expectTrack(null);
  expect(await control(launcher, "next")).toBe("nothing");
});
