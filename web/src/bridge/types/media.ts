import type { JsonObject } from "@/lib";

export interface StationSong {
  title: string | null;
  artist: string | null;
  art: string | null;
}

export interface NowPlaying {
  title: string;
  artist: string;
  art: string | null;
  playing: boolean | null;
  /** In milliseconds, as is `duration`. */
  progress: number;
  duration: number;
}

export type SpotifyStatus = { connected: false } | { connected: true; name: string | null; premium: boolean | null };
export type SpotifyAction = "next" | "previous" | "toggle";
export type SpotifyControlResult = "ok" | "nothing" | "premium" | "error";

export type MetadataSource = { type: "somafm"; channel: string } | { type: "radioparadise"; chan: number };

/** Sent by the in-game client; the other fields depend on `cmd`. */
export interface RadioGameCommand extends JsonObject {
  cmd: string;
}
