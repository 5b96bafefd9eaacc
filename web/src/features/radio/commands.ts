/**
 * What each radio command does to a draft of the state. Commands that need the network or a dialog do that first, in
 * `prepare`, so that the change itself never waits and never overwrites a change made meanwhile.
 */
import { orvel } from "@/bridge";
import { isObject } from "@/lib";
import { checkStreamUrl } from "./links";
import { addTracks, clearQueue, playIndex, removeAt, step, toggleFavorite } from "./queue";
import { fileTrack, linkTrack } from "./tracks";
import { RADIO_REMOTE_LIMIT, type RadioCommand, type RadioState, type RemotePlayer, type Station } from "./types";

/** A change that ends without publishing. */
export const UNCHANGED = "unchanged";
export type Change = (draft: RadioState, now: number) => typeof UNCHANGED | void;

/** What the player offers the commands besides the state. */
export interface CommandContext {
  /** Asset addresses of the local files that may play. */
  allowFiles(paths: string[]): void;
  showRemote(players: RemotePlayer[]): void;
}

const numberOr = (value: unknown, fallback: number) => {
  const number = Number(value);
  return typeof value !== "object" && Number.isFinite(number) ? number : fallback;
};
const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

function playStation(draft: RadioState, wanted: unknown): typeof UNCHANGED | void {
  if (wanted == null && draft.mode === "track" && draft.track) {
    Object.assign(draft, { playing: true, problem: null });
    return;
  }
  const id = typeof wanted === "string" ? wanted : (draft.station ?? draft.stations[0]?.id);
  const station = draft.stations.find((candidate) => candidate.id === id);
  if (!station) return UNCHANGED;
  if (station.id !== draft.station || draft.mode === "track")
    Object.assign(draft, { title: null, artist: null, art: station.art });
  Object.assign(draft, { mode: "station", station: station.id, playing: true, problem: null, analysed: false });
}

function neighbourStation(draft: RadioState, delta: number): Station | undefined {
  const { stations } = draft;
  const at = stations.findIndex(({ id }) => id === draft.station);
  return at < 0 ? stations[0] : stations[(at + delta + stations.length) % stations.length];
}

function stepAny(delta: number): Change {
  return (draft, now) => {
    if (draft.mode === "track") return step(draft, delta, false, now);
    const station = neighbourStation(draft, delta);
    return station ? playStation(draft, station.id) : UNCHANGED;
  };
}

const REPEAT_ORDER = ["off", "all", "one"] as const;

function nextRepeat(draft: RadioState, mode: unknown) {
  const given = REPEAT_ORDER.find((repeat) => repeat === mode);
  draft.repeat = given ?? REPEAT_ORDER[(REPEAT_ORDER.indexOf(draft.repeat) + 1) % REPEAT_ORDER.length]!;
}

function savedTrack(draft: RadioState, id: unknown, from: unknown) {
  return (from === "favorites" ? draft.favorites : draft.history).find((track) => track.id === id);
}

function isRemotePlayer(value: unknown): value is RemotePlayer {
  if (!isObject(value)) return false;
  const { id, src, position, gain, pan } = value;
  const finite = [position, gain, pan].every((number) => typeof number === "number" && Number.isFinite(number));
  return typeof id === "string" && typeof src === "string" && /^https?:\/\//i.test(src) && finite;
}

function remotePlayers(players: RemotePlayer[]): RemotePlayer[] {
  return players.slice(0, RADIO_REMOTE_LIMIT).map((player) => ({ ...player, live: player.live === true }));
}

/** The commands that change the state at once. */
const SIMPLE: Record<string, (command: RadioCommand) => Change> = {
  play:
    ({ station }) =>
    (draft) =>
      playStation(draft, station),
  stop: () => (draft) => void (draft.playing = false),
  toggle: () => (draft) => (draft.playing ? void (draft.playing = false) : playStation(draft, null)),
  volume:
    ({ value }) =>
    (draft) =>
      void (draft.volume = clamp(Math.round(numberOr(value, 0)), 0, 100)),
  next: () => stepAny(1),
  previous: () => stepAny(-1),
  ended: () => (draft, now) => {
    if (draft.mode !== "track") return UNCHANGED;
    if (draft.repeat !== "one") return step(draft, 1, true, now);
    Object.assign(draft, { position: 0, positionAt: now, seekTo: { t: 0, at: now } });
  },
  seek:
    ({ seconds }) =>
    (draft, now) => {
      if (draft.mode !== "track") return UNCHANGED;
      const t = Math.max(0, numberOr(seconds, 0));
      Object.assign(draft, { seekTo: { t, at: now }, position: t, positionAt: now });
    },
  repeat:
    ({ mode }) =>
    (draft) =>
      nextRepeat(draft, mode),
  queuePlay:
    ({ index }) =>
    (draft, now) =>
      playIndex(draft, numberOr(index, -1), now),
  queueRemove:
    ({ index }) =>
    (draft, now) =>
      removeAt(draft, numberOr(index, -1), now) ? undefined : UNCHANGED,
  queueClear: () => (draft) => clearQueue(draft),
  favorite:
    ({ id }) =>
    (draft) =>
      toggleFavorite(draft, id) ? undefined : UNCHANGED,
  clearHistory: () => (draft) => void (draft.history = []),
  mix:
    ({ gain }) =>
    (draft) => {
      if (typeof gain !== "number" || !Number.isFinite(gain)) return UNCHANGED;
      const mix = clamp(gain, 0, 1);
      if (Math.abs(mix - draft.mix) < 0.005) return UNCHANGED;
      draft.mix = mix;
    },
};

async function playUrl({ url, queue }: RadioCommand): Promise<Change> {
  const check = await checkStreamUrl(typeof url === "string" ? url : "");
  if (!check.ok) return (draft) => void (draft.problem = check.reason);
  const track = await linkTrack(check.url, check.title);
  return (draft, now) => addTracks(draft, [track], queue !== true, now);
}

async function pickFiles({ queue }: RadioCommand, context: CommandContext): Promise<Change> {
  const paths = await orvel.radio.pickFiles();
  context.allowFiles(paths);
  const tracks = await Promise.all(paths.map(fileTrack));
  return (draft, now) => addTracks(draft, tracks, queue !== true, now);
}

function playSaved({ id, from }: RadioCommand): Change {
  return (draft, now) => {
    const track = savedTrack(draft, id, from);
    if (!track) return UNCHANGED;
    const index = draft.queue.findIndex((queued) => queued.id === track.id);
    if (index >= 0) playIndex(draft, index, now);
    else addTracks(draft, [track], true, now);
  };
}

function remote({ players }: RadioCommand, context: CommandContext): Change {
  if (Array.isArray(players)) context.showRemote(remotePlayers(players.filter(isRemotePlayer)));
  return () => UNCHANGED;
}

/** Any other command changes nothing, but still publishes. */
export async function prepare(command: RadioCommand, context: CommandContext): Promise<Change> {
  if (command.cmd === "playUrl") return playUrl(command);
  if (command.cmd === "pickFiles") return pickFiles(command, context);
  if (command.cmd === "playSaved") return playSaved(command);
  if (command.cmd === "remote") return remote(command, context);
  return Object.hasOwn(SIMPLE, command.cmd) ? SIMPLE[command.cmd]!(command) : () => undefined;
}
