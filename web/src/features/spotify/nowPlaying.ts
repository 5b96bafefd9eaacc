/** The Spotify track as the card shows it between two answers. */
import type { NowPlaying } from "@/bridge";

export interface Heard {
  track: NowPlaying;
  /** When the answer arrived, or when the card last changed it (ms). */
  at: number;
}

/** Milliseconds into the track at `now`, counting on while it plays. */
export function shownProgress({ track, at }: Heard, now: number): number {
  const running = track.playing ? Math.max(0, now - at) : 0;
  return Math.min(track.duration, track.progress + running);
}

/** After Spotify took a key: counting on from the shown place, and for a pause or play already in the other state. */
export function afterControl(heard: Heard, now: number, toggled: boolean): Heard {
  const playing = toggled ? !heard.track.playing : heard.track.playing;
  return { track: { ...heard.track, playing, progress: shownProgress(heard, now) }, at: now };
}
