import type { JsonObject } from "@/lib";

export interface TrackInfo {
  title: string;
  artist: string;
  art: string | null;
}

export interface NowPlaying extends TrackInfo {
  playing: boolean;
  progressMs: number;
  durationMs: number;
}

export type SpotifyStatus = { connected: false } | { connected: true; name: string; premium: boolean | null };
export type SpotifyAction = "next" | "previous" | "toggle";
export type SpotifyControlResult = "ok" | "nothing" | "premium" | "error";

export type MetadataSource = { type: "somafm"; channel: string } | { type: "radioparadise"; chan: number };

/** Sent by the in-game client; the other fields depend on `cmd`. */
export interface RadioGameCommand extends JsonObject {
  cmd: string;
}
