/** What the radio card says about what plays. */
import { currentStation, type RadioState, type Track } from "./types";

/** The track that plays in track mode. */
export const playingTrack = (state: RadioState): Track | null => (state.mode === "track" ? state.track : null);

function hostOf(src: string): string {
  try {
    return new URL(src).hostname;
  } catch {
    return src;
  }
}

export interface Shown {
  art: string | null;
  /** Player data, not to be translated. */
  title: { text: string; data: boolean };
  subtitle: { text: string; data: boolean };
}

const data = (text: string | null) => ({ text: text ?? "", data: true });
const own = (text: string) => ({ text, data: false });

function titleOf(state: RadioState): Shown["title"] {
  const track = playingTrack(state);
  if (state.problem) return own(state.problem);
  if (track) return data(track.title);
  if (state.playing) return state.title ? data(state.title) : own("Live");
  return own(currentStation(state) ? "Paused" : "Pick a station");
}

function subtitleOf(state: RadioState): Shown["subtitle"] {
  const track = playingTrack(state);
  const station = currentStation(state);
  if (state.problem) return data("");
  if (track)
    return track.artist ? data(track.artist) : track.kind === "file" ? own("From your PC") : data(hostOf(track.src));
  if (state.playing) return data(state.artist ?? station?.genre ?? "");
  return station ? data(station.genre) : own("Free radio while you play. Control it in game too.");
}

export function describe(state: RadioState): Shown {
  const station = currentStation(state);
  const art = playingTrack(state) ? null : (((state.playing && state.art) || station?.art) ?? null);
  return { art, title: titleOf(state), subtitle: subtitleOf(state) };
}
