/**
 * The one owner of the music in the pages. It decides what should play; the audio output follows its state and reports
 * back. Every change also goes to the native side, which hands it to the game.
 */
import { assetUrl, orvel } from "@/bridge";
import { createEmitter, ignore, isObject, localStore, type Unsubscribe } from "@/lib";
import { prepare, UNCHANGED, type CommandContext } from "./commands";
import { fetchStations } from "./stations";
import { playableTracks } from "./tracks";
import {
  currentStation,
  initialRadioState,
  type PlaybackReport,
  type RadioCommand,
  type RadioState,
  type RemotePlayer,
  type Station,
} from "./types";

const STORAGE_KEY = "orvel.tauri.radio";
const SONG_POLL_MS = 15_000;
const NO_ANSWER = "This station isn't answering";

const copyOf = (state: RadioState): RadioState => structuredClone(state);

/** What decides what plays: a command that changes it makes the audio output wait for a start. */
const playbackOf = ({ playing, mode, station, track, queueIndex }: RadioState) =>
  JSON.stringify([playing, mode, station, track?.id, queueIndex]);

function storedFields({ volume, station, repeat, queue, favorites, history, track }: RadioState) {
  return { volume, station, repeat, queue, favorites, history, track };
}

/** Only one push to the game runs at a time, and only the newest waiting state goes next. */
function gameSender() {
  let waiting: RadioState | null = null;
  let sending = false;
  return async function send(state: RadioState) {
    waiting = state;
    if (sending) return;
    sending = true;
    while (waiting) {
      const next: RadioState = waiting;
      waiting = null;
      await orvel.radio.shareState(next);
    }
    sending = false;
  };
}

export function createRadioPlayer(now: () => number = Date.now) {
  let state = initialRadioState();
  const allowedFiles = new Set<string>();
  const changes = createEmitter<RadioState>();
  const remotes = createEmitter<RemotePlayer[]>();
  const sendToGame = gameSender();
  let restoring: Promise<void> | undefined;
  let loadingStations: Promise<Station[]> | undefined;
  let songTimer: ReturnType<typeof setInterval> | undefined;

  function publish(silent = false) {
    state.updatedAt = now();
    void sendToGame(copyOf(state));
    if (silent) return;
    localStore.setJson(STORAGE_KEY, storedFields(state));
    changes.emit(copyOf(state));
  }

  async function restoreOnce() {
    const files = await orvel.radio.restoreFiles().catch((): string[] => []);
    files.forEach((path) => allowedFiles.add(assetUrl(path)));
    const stored = localStore.getJson(STORAGE_KEY);
    if (!isObject(stored)) return;
    if (typeof stored.volume === "number") state.volume = Math.min(100, Math.max(0, stored.volume));
    if (typeof stored.station === "string") state.station = stored.station;
    if (stored.repeat === "one" || stored.repeat === "all") state.repeat = stored.repeat;
    state.queue = playableTracks(stored.queue, allowedFiles);
    state.favorites = playableTracks(stored.favorites, allowedFiles);
    state.history = playableTracks(stored.history, allowedFiles);
    const track = isObject(stored.track) ? stored.track : null;
    const index = state.queue.findIndex(({ id }) => id === track?.id);
    const current = state.queue[index];
    if (current)
      Object.assign(state, {
        mode: "track",
        track: current,
        queueIndex: index,
        title: current.title,
        artist: current.artist,
      });
  }

  const restored = () => (restoring ??= restoreOnce());

  function stations(): Promise<Station[]> {
    if (state.stations.length > 0) return Promise.resolve(state.stations);
    loadingStations ??= fetchStations()
      .then((list) => {
        state.stations = list;
        publish();
        return list;
      })
      .catch(() => state.stations)
      .finally(() => (loadingStations = undefined));
    return loadingStations;
  }

  async function pollSong() {
    const station = currentStation(state);
    if (!station) return;
    const song = await orvel.radio.metadata(station.nowPlaying).catch(ignore);
    if (!song || !state.playing || state.mode !== "station" || state.station !== station.id) return;
    Object.assign(state, { title: song.title ?? null, artist: song.artist ?? null, art: song.art ?? station.art });
    publish();
  }

  function restartSongPoll() {
    clearInterval(songTimer);
    songTimer = undefined;
    if (!state.playing || state.mode !== "station") return;
    void pollSong();
    songTimer = setInterval(() => void pollSong(), SONG_POLL_MS);
  }

  const context: CommandContext = {
    allowFiles: (paths) => paths.forEach((path) => allowedFiles.add(assetUrl(path))),
    showRemote: (players) => remotes.emit(players),
  };

  async function ready() {
    await restored();
    if (state.stations.length === 0) await stations();
  }

  async function command(input: RadioCommand): Promise<RadioState> {
    await ready();
    const change = await prepare(input, context);
    const draft = { ...state };
    const before = playbackOf(state);
    if (change(draft, now()) === UNCHANGED) return copyOf(state);
    if (!draft.playing) draft.buffering = false;
    else if (playbackOf(draft) !== before) draft.buffering = true;
    state = draft;
    publish();
    restartSongPoll();
    return copyOf(state);
  }

  async function report({ ok, message, analysed }: PlaybackReport) {
    await ready();
    const problem = ok ? null : message || NO_ANSWER;
    const measured = ok && analysed === true;
    const wasBuffering = state.buffering;
    state.buffering = false;
    if (problem === state.problem && measured === state.analysed && !wasBuffering) return;
    state.problem = problem;
    state.analysed = measured;
    if (!ok) state.playing = false;
    publish();
    restartSongPoll();
  }

  async function progress({ position, duration }: { position: unknown; duration: unknown }) {
    await ready();
    if (state.mode !== "track") return;
    const seconds = Number(position);
    const length = typeof duration === "number" && Number.isFinite(duration) && duration !== 0 ? duration : null;
    // The card learns a track's length only from a change it is told of; the position it works out for itself.
    const newLength = length !== state.duration;
    Object.assign(state, { position: Math.max(0, Number.isFinite(seconds) ? seconds : 0), duration: length });
    state.positionAt = now();
    publish(!newLength);
  }

  function noGameRunning() {
    remotes.emit([]);
    if (state.mix === 1) return;
    state.mix = 1;
    publish();
  }

  return {
    async state(): Promise<RadioState> {
      await ready();
      publish(true);
      return copyOf(state);
    },
    async stations(): Promise<Station[]> {
      await restored();
      return stations();
    },
    command,
    report,
    progress,
    bands: orvel.radio.bands,
    onState: changes.on,
    onRemote: remotes.on,
    /** Takes commands from a running game. */
    start(): Unsubscribe {
      const offCommands = orvel.radio.onGameCommand((payload) => {
        if (isObject(payload) && typeof payload.cmd === "string") command(payload).catch(ignore);
      });
      const offGames = orvel.game.onState(({ running }) => !running && noGameRunning());
      return () => {
        offCommands();
        offGames();
      };
    },
  };
}

export type RadioPlayer = ReturnType<typeof createRadioPlayer>;

export const radioPlayer = createRadioPlayer();

/** For the controls: a command whose outcome shows in the state. */
export function sendRadio(command: RadioCommand) {
  radioPlayer.command(command).catch(ignore);
}
