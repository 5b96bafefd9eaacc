import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { sha256 } from "../../sandbox/make/digest";
import { coverArt, songAt, type Song } from "../../sandbox/make/music";
import { startLauncher } from "../support";
import { installGame, launchGame } from "../support/game";
import { addSessionBus, startSpotifyApp } from "../support/spotify-app";

const CLIENT = { version: "1.20.1", loader: "orvel" };

const readJson = (file = ""): unknown => existsSync(file) && JSON.parse(readFileSync(file, "utf8"));

const coverName = ({ title, artist }: Song) => `spotify-art-${sha256(`${title}\x1f${artist}`).slice(0, 12)}.png`;

test("the game follows and controls the radio and the Spotify app", async () => {
  const launcher = await startLauncher({ prepare: addSessionBus });
  const spotifyApp = await startSpotifyApp(launcher.rig, [songAt(0), songAt(1), songAt(2)]);
  await launcher.signInAsGuest();
  await installGame(launcher, CLIENT);
  const game = await launchGame(launcher, CLIENT);
  const { ORVEL_RADIO_FILE, ORVEL_SPOTIFY_NOW } = game.report.env;
  const folder = join(launcher.home.appDataDir, "game-media");
  const expectTrack = (track: object) =>
    expect.poll(() => readJson(ORVEL_SPOTIFY_NOW), { timeout: 20_000 }).toMatchObject(track);

  expect(readJson(ORVEL_RADIO_FILE)).toBeNull();
  await game.order('log [CHAT] [OrvelRadio] {"cmd":"next"}', 'print [OrvelRadio] {"cmd":"toggle"}');
  expect(await launcher.waitForEvent("radio:game-command")).toEqual({ cmd: "toggle" });

  await expectTrack({ title: songAt(0).title, playing: false, art: null, artFile: join(folder, coverName(songAt(0))) });
  // In one write, so that the launcher reads both keys at once and the second comes too soon.
  await game.order("print [OrvelSpotify] next\\n[UlmarSpotify] next");
  await expectTrack({ title: songAt(1).title });
  launcher.send({ advance: 1000 });
  await game.order("print [OrvelSpotify] toggle");
  await expectTrack({ title: songAt(1).title, playing: true, artFile: join(folder, coverName(songAt(1))) });
  expect(readdirSync(folder).filter((name) => name.startsWith("spotify-art-"))).toEqual([coverName(songAt(1))]);
  expect(readFileSync(join(folder, coverName(songAt(1))))).toEqual(coverArt(songAt(1).title));

  await spotifyApp.stop();
  await expect
    .poll(() => readJson(ORVEL_SPOTIFY_NOW), { timeout: 20_000 })
    .toEqual({ art: null, at: expect.any(Number) });
});
