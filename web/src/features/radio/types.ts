import type { MetadataSource } from "@/bridge";

export const RADIO_QUEUE_LIMIT = 200;
export const RADIO_FAVORITES_LIMIT = 100;
export const RADIO_HISTORY_LIMIT = 30;
export const RADIO_REMOTE_LIMIT = 24;

export type RadioMode = "station" | "track";
export type RepeatMode = "off" | "all" | "one";

/** One of the player's own songs: a file from this computer or a link to an audio file or stream. */
export interface Track {
  id: string;
  kind: "file" | "url";
  /** For a file its asset address, for a link the link. */
  src: string;
  title: string;
  artist: string | null;
}

/** A free internet station, as the maker's service lists it. */
export interface Station {
  id: string;
  name: string;
  genre: string;
  /** The radio service's own name. */
  provider: string;
  art: string | null;
  stream: string;
  nowPlaying: MetadataSource;
}

/** Another player's music that the game hears nearby. */
export interface RemotePlayer {
  id: string;
  src: string;
  position: number;
  gain: number;
  pan: number;
  live: boolean;
}

export interface RadioState {
  mode: RadioMode;
  station: string | null;
  playing: boolean;
  /** 0 to 100. */
  volume: number;
  /** What plays now: the station's song, or the track's title and artist. */
  title: string | null;
  artist: string | null;
  art: string | null;
  /** Shown in place of the title. */
  problem: string | null;
  stations: Station[];
  track: Track | null;
  queue: Track[];
  queueIndex: number;
  repeat: RepeatMode;
  /** Newest first. */
  favorites: Track[];
  /** Most recent first. */
  history: Track[];
  /** Seconds into the track, as measured at `positionAt` (ms). */
  position: number;
  duration: number | null;
  positionAt: number;
  /** A new `at` asks the audio output to jump to `t` seconds. */
  seekTo: { t: number; at: number } | null;
  /** The audio output measures the sound, for the game's visualiser. */
  analysed: boolean;
  /** 0 to 1: the music's share while other players' music is heard nearby. */
  mix: number;
  /** A change of what plays waits for the audio to start. */
  buffering: boolean;
  updatedAt: number;
}

/** From the radio card, the audio output or the game. The other fields depend on `cmd`. */
export interface RadioCommand {
  cmd: string;
  [field: string]: unknown;
}

/** What the audio output says of the playback it started. */
export interface PlaybackReport {
  ok: boolean;
  message?: string;
  analysed?: boolean;
}

export function initialRadioState(): RadioState {
  return {
    mode: "station",
    station: null,
    playing: false,
    volume: 60,
    title: null,
    artist: null,
    art: null,
    problem: null,
    stations: [],
    track: null,
    queue: [],
    queueIndex: -1,
    repeat: "off",
    favorites: [],
    history: [],
    position: 0,
    duration: null,
    positionAt: 0,
    seekTo: null,
    analysed: false,
    mix: 1,
    buffering: false,
    updatedAt: 0,
  };
}

export const currentStation = (state: RadioState): Station | undefined =>
  state.stations.find(({ id }) => id === state.station);

/** Seconds into the track now, counting the time since the last measurement while it plays. */
export function positionNow(state: RadioState, now: number): number {
  const running = state.playing ? Math.max(0, now - state.positionAt) / 1000 : 0;
  return Math.min(state.duration ?? Infinity, state.position + running);
}
