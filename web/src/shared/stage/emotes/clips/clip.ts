/** Clips are written as layered motions, and baked into keyframe records when they are played. */
import type { Channel, EmoteRarity, EmoteRecord, Track } from "../record";
import { type Layer, layered, type Motion } from "./motions";
import { channelsOf } from "./poses";

export type Clip = Omit<EmoteRecord, "id" | "tracks"> & { motion: Motion };

type Title = [name: string, rarity: EmoteRarity, description: string];

const FPS = 24;
const LEAD_IN = 0.5;
const ICON_PHASE = 0.45;

/** For a clip that ends a full turn from where it began: blending out would wind the turn back. */
export const NO_BLEND_OUT = { exit: Number.EPSILON };

export function once([name, rarity, description]: Title, duration: number, ...layers: Layer[]): Clip {
  return { name, rarity, description, duration, icon: duration * ICON_PHASE, fps: FPS, motion: layered(...layers) };
}

/** A clip that repeats from its start. */
export function loop(title: Title, duration: number, ...layers: Layer[]): Clip {
  return { ...once(title, duration, ...layers), loop: true, loopFrom: 0, enter: 0.25 };
}

/** A clip that repeats after a short lead-in. */
export function dance(title: Title, duration: number, ...layers: Layer[]): Clip {
  return { ...loop(title, duration, ...layers), loopFrom: LEAD_IN };
}

function compact(samples: number[]): Track {
  const [first = 0] = samples;
  return samples.every((sample) => Math.abs(sample - first) < 1e-6) ? first : samples;
}

export function bake(id: string, { motion, ...facts }: Clip): EmoteRecord {
  const { duration, fps, loopFrom = 0 } = facts;
  const poses = Array.from({ length: Math.round(duration * fps) + 1 }, (_, index) =>
    motion((Math.min(index / fps, duration) - loopFrom) / (duration - loopFrom)),
  );
  const channels = new Set(poses.flatMap(channelsOf).map(([channel]) => channel));
  const track = (channel: Channel) => compact(poses.map((pose) => pose[channel] ?? 0));
  return { id, ...facts, tracks: Object.fromEntries(Array.from(channels, (channel) => [channel, track(channel)])) };
}
