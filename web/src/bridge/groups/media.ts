import { ignore } from "@/lib";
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

/** What the in-page radio player needs of the native side. */
export const radio = {
  bands: (bands: number[] | null) => invoke("radio_game_bands", { bands }).catch(ignore),
  shareState: (state: object) => invoke("radio_game_state", { state }).catch(ignore),
  metadata: (source: MetadataSource) => invoke("radio_metadata", { source }),
  pickFiles: () => invoke("pick_radio_files"),
  restoreFiles: () => invoke("restore_radio_files"),
  onGameCommand: subscription("radio:game-command"),
};
