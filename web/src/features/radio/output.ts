/**
 * Makes the radio player's state audible. A track plays through an analysed element, so that the game gets its
 * frequency bands; a station, or a source that refused analysis once, plays through a plain element.
 */
import { orvel } from "@/bridge";
import { BAND_COUNT, computeBands, outputLevel } from "./bands";
import type { RadioPlayer } from "./player";
import { currentStation, type RadioState } from "./types";

export const STATION_STALL_MS = 12_000;
const PROGRESS_EVERY_MS = 1_000;
const BANDS_EVERY_MS = 100;
const STATION_FAILED = "This station didn't start. Try again or open the provider.";
const SONG_FAILED = "That song couldn't play. Check the link or the file.";

interface Source {
  /** The track id, or "station:" and the station id. */
  key: string;
  src: string;
  live: boolean;
  measurable: boolean;
}

interface Playback {
  key: string;
  element: HTMLAudioElement;
}

interface Graph {
  context: AudioContext;
  analyser: AnalyserNode;
  gain: GainNode;
  buffer: Uint8Array<ArrayBuffer>;
}

function sourceOf(state: RadioState): Source | null {
  const { track } = state;
  if (state.mode === "track" && track) return { key: track.id, src: track.src, live: false, measurable: true };
  const station = currentStation(state);
  if (state.mode !== "station" || !station) return null;
  return { key: `station:${station.id}`, src: station.stream, live: true, measurable: false };
}

/** Stops it, and lets go of its source so that a stream stops downloading. */
export function release(element: HTMLAudioElement) {
  element.pause();
  element.removeAttribute("src");
  element.load();
}

function audioElement(preload: "none" | "auto", crossOrigin: "anonymous" | null) {
  const element = new Audio();
  element.preload = preload;
  element.crossOrigin = crossOrigin;
  return element;
}

/** Which of the state's fields each step follows. */
const stepKeys = {
  playback: (s: RadioState, retry: number) => [
    s.playing,
    s.mode,
    s.station,
    s.track?.id,
    s.volume,
    s.mix,
    s.stations.length,
    retry,
  ],
  stall: (s: RadioState) => [s.playing, s.mode, s.station, s.stations.length],
  bands: (s: RadioState, retry: number) => [s.playing, s.track?.id, s.mode, s.analysed, retry],
};

export class RadioOutput {
  private readonly plain = audioElement("none", null);
  private readonly analysed = audioElement("auto", "anonymous");
  private graph: Graph | null = null;
  private current: Playback | null = null;
  /** Sources that refused analysis once, which play plainly from then on. */
  private readonly failed = new Set<string>();
  private lastSeekAt: number | null = null;
  private lastProgressAt = 0;
  private retries = 0;
  private state: RadioState | null = null;
  private followed = { playback: "", stall: "", bands: "" };
  private stallTimer?: ReturnType<typeof setTimeout>;
  private bandsTimer?: ReturnType<typeof setInterval>;

  constructor(private readonly player: RadioPlayer) {
    for (const element of [this.plain, this.analysed]) this.listen(element);
  }

  follow(state: RadioState) {
    if (this.state && state.updatedAt < this.state.updatedAt) return;
    this.state = state;
    if (this.changed("playback", stepKeys.playback(state, this.retries))) void this.playback(state);
    if (this.changed("stall", stepKeys.stall(state))) this.watchStall(state);
    if (state.seekTo && state.seekTo.at !== this.lastSeekAt) this.seek(state, state.seekTo);
    if (this.changed("bands", stepKeys.bands(state, this.retries))) this.sendBands(state);
  }

  dispose() {
    clearTimeout(this.stallTimer);
    clearInterval(this.bandsTimer);
    for (const element of [this.plain, this.analysed]) if (element.hasAttribute("src")) release(element);
    void this.graph?.context.close();
  }

  private changed(step: keyof RadioOutput["followed"], keys: unknown[]): boolean {
    const text = JSON.stringify(keys);
    if (this.followed[step] === text) return false;
    this.followed[step] = text;
    return true;
  }

  private isCurrent(element: HTMLAudioElement) {
    return this.current?.element === element;
  }

  private listen(element: HTMLAudioElement) {
    element.addEventListener("playing", () => {
      if (!this.isCurrent(element)) return;
      if (this.current?.key.startsWith("station:")) clearTimeout(this.stallTimer);
      void this.player.report({ ok: true, analysed: element === this.analysed });
    });
    element.addEventListener("timeupdate", () => {
      if (!this.isCurrent(element) || Date.now() - this.lastProgressAt < PROGRESS_EVERY_MS) return;
      this.lastProgressAt = Date.now();
      const duration = Number.isFinite(element.duration) ? element.duration : null;
      void this.player.progress({ position: element.currentTime, duration });
    });
    element.addEventListener("ended", () => {
      if (this.isCurrent(element)) void this.player.command({ cmd: "ended" });
    });
    // The desktop's media controls pause and play the element itself; the state follows, and with it the card,
    // the shared state and the game. What the page did itself already agrees with the state, or was undone since.
    element.addEventListener("pause", () => {
      if (this.isCurrent(element) && element.paused && !element.ended && this.state?.playing)
        void this.player.command({ cmd: "stop" });
    });
    element.addEventListener("play", () => {
      if (this.isCurrent(element) && !element.paused && this.state?.playing === false)
        void this.player.command({ cmd: "toggle" });
    });
    element.addEventListener("error", () => this.failedToLoad(element));
  }

  private failedToLoad(element: HTMLAudioElement) {
    const current = this.current;
    if (!current || current.element !== element) return;
    if (element === this.analysed && !this.failed.has(current.key)) {
      // Most often a server that refuses to be analysed: try once more without measuring.
      this.failed.add(current.key);
      this.current = null;
      this.retries += 1;
      if (this.state) this.follow(this.state);
      return;
    }
    if (element === this.plain) console.warn("[radio] audio error", element.error?.code, element.error?.message);
    const message = current.key.startsWith("station:") && element === this.plain ? STATION_FAILED : SONG_FAILED;
    void this.player.report({ ok: false, message });
  }

  private async playback(state: RadioState) {
    const source = sourceOf(state);
    const analysed = source !== null && source.measurable && !this.failed.has(source.key);
    const element = analysed ? this.analysed : this.plain;
    const idle = analysed ? this.plain : this.analysed;
    const level = outputLevel(state.volume, state.mix);
    this.plain.volume = level;
    this.analysed.volume = 1;
    if (this.graph) this.graph.gain.gain.value = level;

    if (!state.playing || !source) return this.pause();
    if (!idle.paused || idle.hasAttribute("src")) release(idle);
    if (this.current?.key !== source.key || this.current.element !== element) {
      const playback = { key: source.key, element };
      this.current = playback;
      const src = source.live ? source.src : await this.playable(source.src);
      if (this.current !== playback || src === null) return;
      element.src = src;
      if (!source.live && state.position > 1) return this.startAt(element, state.position, level, source);
    }
    this.start(element, level, source);
  }

  private pause() {
    const current = this.current;
    if (!current) return;
    current.element.pause();
    if (!current.key.startsWith("station:")) return;
    release(current.element);
    this.current = null;
  }

  /** A local file is served on this computer under an address that holds while the launcher runs. */
  private async playable(src: string): Promise<string | null> {
    try {
      return await orvel.radio.playableUrl(src);
    } catch {
      void this.player.report({ ok: false, message: SONG_FAILED });
      return null;
    }
  }

  /** The analysed element can stall for good when a seek overlaps the start of playing, so it seeks first. */
  private startAt(element: HTMLAudioElement, seconds: number, level: number, source: Source) {
    const playback = this.current;
    element.addEventListener("canplay", () => (element.currentTime = seconds), { once: true });
    element.addEventListener("seeked", () => this.current === playback && this.start(element, level, source), {
      once: true,
    });
  }

  private start(element: HTMLAudioElement, level: number, source: Source) {
    if (element === this.analysed) this.connectGraph(level);
    if (element.paused) this.play(element, source.live);
  }

  private connectGraph(level: number) {
    if (!this.graph) {
      const context = new AudioContext();
      const analyser = Object.assign(context.createAnalyser(), { fftSize: 2048, smoothingTimeConstant: 0.6 });
      const gain = context.createGain();
      gain.gain.value = level;
      context.createMediaElementSource(this.analysed).connect(analyser).connect(gain).connect(context.destination);
      this.graph = { context, analyser, gain, buffer: new Uint8Array(analyser.frequencyBinCount) };
    }
    void this.graph.context.resume();
  }

  private play(element: HTMLAudioElement, live: boolean) {
    const playback = this.current;
    element.play().catch((error: unknown) => {
      const aborted = error instanceof DOMException && error.name === "AbortError";
      if (this.current !== playback || aborted || (!live && element.error)) return;
      console.warn("[radio] play failed", error);
      void this.player.report({ ok: false, message: live ? STATION_FAILED : "Couldn't start the music" });
    });
  }

  private watchStall(state: RadioState) {
    clearTimeout(this.stallTimer);
    if (!state.playing || state.mode !== "station" || !currentStation(state)) return;
    const watched = this.current;
    this.stallTimer = setTimeout(() => {
      const element = watched?.element;
      if (!element || this.current !== watched) return;
      if (element.paused || element.readyState < HTMLMediaElement.HAVE_FUTURE_DATA)
        void this.player.report({ ok: false, message: STATION_FAILED });
    }, STATION_STALL_MS);
  }

  private seek(state: RadioState, { t, at }: { t: number; at: number }) {
    this.lastSeekAt = at;
    const element = this.current?.element;
    if (!element) return;
    element.currentTime = t;
    if (state.playing && element.paused) element.play().catch(() => undefined);
  }

  private sendBands(state: RadioState) {
    clearInterval(this.bandsTimer);
    if (!state.playing || !this.isCurrent(this.analysed) || !this.graph) return this.player.bands(null);
    this.bandsTimer = setInterval(() => {
      const graph = this.graph;
      if (!graph || this.analysed.paused) return void this.player.bands(null);
      void this.player.bands(computeBands(graph.analyser, graph.buffer, graph.context.sampleRate).slice(0, BAND_COUNT));
    }, BANDS_EVERY_MS);
  }
}
