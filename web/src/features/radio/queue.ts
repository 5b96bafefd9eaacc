/** The rules of the player's own music. Each works on a draft of the state, at the time `now` (ms). */
import {
  positionNow,
  RADIO_FAVORITES_LIMIT,
  RADIO_HISTORY_LIMIT,
  RADIO_QUEUE_LIMIT,
  type RadioState,
  type Track,
} from "./types";

/** Going back this far into a track restarts it instead. */
const RESTART_AFTER_SECONDS = 3;

function restart(draft: RadioState, now: number) {
  Object.assign(draft, { position: 0, positionAt: now, seekTo: { t: 0, at: now } });
}

export function playIndex(draft: RadioState, index: number, now: number) {
  const track = draft.queue[index];
  if (!track) return;
  // The audio output follows changes of the track, so the same track again would stay where it ended.
  const again = draft.mode === "track" && draft.track?.id === track.id;
  Object.assign(draft, {
    mode: "track",
    queueIndex: index,
    track,
    title: track.title,
    artist: track.artist,
    art: null,
    playing: true,
    problem: null,
    duration: null,
    analysed: false,
  });
  restart(draft, now);
  if (!again) draft.seekTo = null;
  draft.history = [track, ...draft.history.filter(({ id }) => id !== track.id)].slice(0, RADIO_HISTORY_LIMIT);
}

/** Adds after the current track and plays the first of them, or queues them at the end. */
export function addTracks(draft: RadioState, tracks: Track[], playNow: boolean, now: number) {
  const added = tracks.slice(0, RADIO_QUEUE_LIMIT);
  if (added.length === 0) return;
  if (playNow) {
    const at = draft.queueIndex + 1;
    draft.queue = [...draft.queue.slice(0, at), ...added, ...draft.queue.slice(at)].slice(0, RADIO_QUEUE_LIMIT);
    playIndex(draft, Math.min(at, draft.queue.length - 1), now);
    return;
  }
  draft.queue = [...draft.queue, ...added].slice(0, RADIO_QUEUE_LIMIT);
  if (!(draft.playing && draft.mode === "track")) playIndex(draft, Math.max(0, draft.queue.length - added.length), now);
}

/** Next or previous; `atEnd` when the track has ended by itself. */
export function step(draft: RadioState, delta: number, atEnd: boolean, now: number) {
  const length = draft.queue.length;
  if (length === 0) return;
  if (delta < 0 && positionNow(draft, now) > RESTART_AFTER_SECONDS) return restart(draft, now);
  const next = draft.queueIndex + delta;
  if ((next < 0 || next >= length) && atEnd && draft.repeat === "off") {
    draft.playing = false;
    return restart(draft, now);
  }
  playIndex(draft, (next + length) % length, now);
}

function leaveTrackMode(draft: RadioState) {
  Object.assign(draft, { queueIndex: -1, track: null, playing: false, mode: "station" });
}

/** False when there is no such entry. */
export function removeAt(draft: RadioState, index: number, now: number): boolean {
  if (!Number.isInteger(index) || index < 0 || index >= draft.queue.length) return false;
  draft.queue = draft.queue.filter((_, at) => at !== index);
  if (index < draft.queueIndex) {
    draft.queueIndex -= 1;
  } else if (index === draft.queueIndex) {
    if (draft.queue.length === 0) leaveTrackMode(draft);
    else playIndex(draft, Math.min(index, draft.queue.length - 1), now);
  }
  return true;
}

export function clearQueue(draft: RadioState) {
  const inTrackMode = draft.mode === "track";
  draft.queue = [];
  draft.queueIndex = -1;
  if (inTrackMode) Object.assign(draft, { track: null, playing: false, mode: "station", title: null, artist: null });
}

/** False when no track has that id and none is current. */
export function toggleFavorite(draft: RadioState, id: unknown): boolean {
  const withId = (list: Track[]) => list.find((track) => track.id === id);
  const track = withId(draft.queue) ?? withId(draft.history) ?? withId(draft.favorites) ?? draft.track;
  if (!track) return false;
  const others = draft.favorites.filter(({ id: other }) => other !== track.id);
  draft.favorites =
    others.length < draft.favorites.length ? others : [track, ...others].slice(0, RADIO_FAVORITES_LIMIT);
  return true;
}
