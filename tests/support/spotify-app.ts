import { readFileSync } from "node:fs";
import { putFile } from "../../sandbox/desktop/home";
import { Program } from "../../sandbox/desktop/programs";
import { startSessionBus, waitForBusName } from "../../sandbox/desktop/session-bus";
import { coverArt, songFile, type Song } from "../../sandbox/make/music";
import type { Rig } from "./rig";

const MPRIS_PLUGIN = "/usr/lib/mpv-mpris/mpris.so";
export const SONG_SECONDS = 120;

/** For a rig without a desktop. Use it as `prepare`. */
export async function addSessionBus(rig: Rig): Promise<void> {
  const { daemon, address } = await startSessionBus(rig.home);
  rig.onClose(() => daemon.stop());
  rig.env.DBUS_SESSION_BUS_ADDRESS = address;
}

function startMpv(rig: Rig, plugin: string, files: string[]): Program {
  const options = ["--no-config", "--no-terminal", "--no-video", "--ao=null", "--pause", "--start=5"];
  return new Program(["mpv", ...options, `--script=${plugin}`, ...files], rig.env);
}

function putAlbum(rig: Rig, song: Song): string {
  putFile(rig.home.path("Music", song.title, "cover.png"), coverArt(song.title));
  return putFile(rig.home.path("Music", song.title, "song.wav"), songFile(song, SONG_SECONDS));
}

/**
 * Starts mpv in the Spotify app's place, paused five seconds into the first song, beside another player.
 * Its plugin has no setting for the bus name, so a copy gets a new one in place of the name that a second mpv takes.
 */
export async function startSpotifyApp(rig: Rig, songs: Song[]): Promise<Program> {
  const other = startMpv(rig, MPRIS_PLUGIN, [putAlbum(rig, { title: "Not on Spotify", artist: "Somebody else" })]);
  await other.whileRunning(waitForBusName("org.mpris.MediaPlayer2.mpv", rig.env));

  const plugin = readFileSync(MPRIS_PLUGIN);
  plugin.write("Spotify.inst%d", plugin.indexOf("mpv.instance%d"));
  const files = songs.map((song) => putAlbum(rig, song));
  const app = startMpv(rig, putFile(rig.home.path("renamed-mpris.so"), plugin), files);
  await app.whileRunning(waitForBusName(`org.mpris.MediaPlayer2.Spotify.inst${app.child.pid}`, rig.env));
  return app;
}
