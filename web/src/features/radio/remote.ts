/** Other players' music that the game hears nearby, placed left or right and faded by distance. */
import { release } from "./output";
import type { RemotePlayer } from "./types";

/** A remote song this far from where the game says it is jumps there. */
const RESYNC_SECONDS = 1.5;
const RAMP_SECONDS = 0.15;

interface Voice {
  element: HTMLAudioElement;
  src: string;
  /** Without panning and gain, for servers that refuse to be analysed. */
  plain: boolean;
  panner?: StereoPannerNode;
  gain?: GainNode;
}

export class RemoteMix {
  private readonly voices = new Map<string, Voice>();
  private context: AudioContext | null = null;

  show(players: RemotePlayer[]) {
    const listed = new Set(players.map(({ id }) => id));
    for (const id of this.voices.keys()) if (!listed.has(id)) this.stop(id);
    for (const player of players) this.follow(player);
  }

  dispose() {
    for (const id of [...this.voices.keys()]) this.stop(id);
    void this.context?.close();
    this.context = null;
  }

  private stop(id: string) {
    const voice = this.voices.get(id);
    if (voice) release(voice.element);
    this.voices.delete(id);
  }

  private follow(player: RemotePlayer) {
    let voice = this.voices.get(player.id);
    if (voice && voice.src !== player.src) {
      this.stop(player.id);
      voice = undefined;
    }
    this.apply(voice ?? this.start(player, false), player);
  }

  private apply(voice: Voice, player: RemotePlayer) {
    const level = player.gain ** 1.5;
    if (voice.gain && voice.panner && this.context) {
      voice.element.volume = 1;
      voice.gain.gain.setTargetAtTime(level, this.context.currentTime, RAMP_SECONDS);
      voice.panner.pan.setTargetAtTime(player.pan, this.context.currentTime, RAMP_SECONDS);
    } else {
      voice.element.volume = Math.min(1, level);
    }
    const { element } = voice;
    const loaded = element.readyState >= HTMLMediaElement.HAVE_METADATA;
    if (!player.live && loaded && Math.abs(element.currentTime - player.position) > RESYNC_SECONDS)
      element.currentTime = player.position;
    if (element.paused) element.play().catch(() => undefined);
  }

  private sharedContext(): AudioContext {
    this.context ??= new AudioContext();
    void this.context.resume();
    return this.context;
  }

  private start(player: RemotePlayer, plain: boolean): Voice {
    const element = Object.assign(new Audio(), { preload: "auto" });
    const voice: Voice = { element, src: player.src, plain };
    if (!plain) {
      element.crossOrigin = "anonymous";
      const context = this.sharedContext();
      voice.panner = context.createStereoPanner();
      voice.gain = context.createGain();
      context.createMediaElementSource(element).connect(voice.panner).connect(voice.gain).connect(context.destination);
      element.addEventListener("error", () => this.replaceWithPlain(player, voice), { once: true });
    }
    element.addEventListener("playing", () =>
      console.info(`[radio] remote ${player.id} playing (${plain ? "no side" : "with side"})`),
    );
    element.src = player.src;
    if (!player.live && player.position > 0) element.currentTime = player.position;
    element.play().catch(() => undefined);
    this.voices.set(player.id, voice);
    return voice;
  }

  private replaceWithPlain(player: RemotePlayer, voice: Voice) {
    if (this.voices.get(player.id) !== voice) return;
    this.stop(player.id);
    this.apply(this.start(player, true), player);
  }
}
