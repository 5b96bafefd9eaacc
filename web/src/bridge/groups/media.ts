import { ignore } from "@/lib";
import { assetPath } from "../host";
import { invoke, subscription } from "../invoke";
import type { MetadataSource, SpotifyAction } from "../types";

export const spotify = {
  status: () => invoke("spotify_status"),
  system: () => invoke("spotify_system"),
  connect: () => invoke("spotify_connect"),
  disconnect: () => invoke("spotify_disconnect"),
  nowPlaying: () => invoke("spotify_now_playing"),
  control: (action: SpotifyAction, playing: boolean) => invoke("spotify_control", { action, playing }),
};

/**
 * What to give an audio element for a track's `src`. A local track is stored under its `assetUrl`, which never changes
 * but which audio elements refuse; the answer plays, seeks and can be analysed, but holds only until the launcher quits.
 * A link is answered as it is. Fails for a file that is gone, or was neither picked nor restored.
 *
 * To start in the middle, wait for "canplay", set `currentTime`, and play after "seeked": in WebKitGTK an analysed
 * element can stall for good when a seek overlaps the start of playing.
 */
async function playableUrl(src: string): Promise<string> {
  const path = assetPath(src);
  return path === null ? src : invoke("radio_file_address", { path });
}

/** What the in-page radio player needs of the native side. */
export const radio = {
  bands: (bands: number[] | null) => invoke("radio_game_bands", { bands }).catch(ignore),
  shareState: (state: object) => invoke("radio_game_state", { state }).catch(ignore),
  metadata: (source: MetadataSource) => invoke("radio_metadata", { source }),
  pickFiles: () => invoke("pick_radio_files"),
  restoreFiles: () => invoke("restore_radio_files"),
  playableUrl,
  onGameCommand: subscription("radio:game-command"),
};
