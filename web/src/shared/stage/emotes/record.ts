/** An emote as keyframe data, and how a moment of it is read. */

export type Joint = "rA" | "lA" | "h" | "rL" | "lL";

/**
 * Angles are degrees and lengths are blocks. A joint's x, y and z turn it, "b" bends an elbow or knee and "d" is the
 * direction of that bend; `bx`, `by` and `bz` turn the upper body about the waist; the rest move the whole player,
 * which turns about the point `piv` above its feet.
 */
export type Channel =
  | `${Joint | "b"}${"x" | "y" | "z"}`
  | `${"rA" | "lA" | "rL" | "lL"}b`
  | `${"rA" | "lA"}d`
  | "lift"
  | "spin"
  | "lean"
  | "roll"
  | "sx"
  | "sz"
  | "piv";

export type Pose = Partial<Record<Channel, number>>;

/** A constant, or samples at the record's `fps`. */
export type Track = number | number[];

export type EmoteRarity = "common" | "rare" | "epic" | "legendary";

export interface EmoteRecord {
  id: string;
  name: string;
  description: string;
  rarity: EmoteRarity;
  /** All times are seconds. */
  duration: number;
  /** The moment shown on the emote's still picture. */
  icon: number;
  fps: number;
  enter?: number;
  exit?: number;
  loop?: boolean;
  loopFrom?: number;
  tracks: Partial<Record<Channel, Track>>;
}

const DEFAULT_ENTER = 0.18;
const DEFAULT_EXIT = 0.22;
const REST_BETWEEN_PLAYS = 0.45;

export function smoothStep(value: number): number {
  const x = Math.min(1, Math.max(0, value));
  return x ** 3 * (x * (6 * x - 15) + 10);
}

/** A uniform Catmull-Rom spline whose ends repeat the first and last samples. */
export function sampleTrack(track: Track, time: number, fps: number): number {
  if (typeof track === "number") return track;
  const last = track.length - 1;
  const position = Math.max(0, time * fps);
  const index = Math.min(last, Math.floor(position));
  const sample = (offset: number) => track[Math.min(last, Math.max(0, index + offset))] ?? 0;
  if (index === last) return sample(0);
  const f = position - index;
  const [p0, p1, p2, p3] = [sample(-1), sample(0), sample(1), sample(2)];
  return (
    0.5 * (2 * p1 + (p2 - p0) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f ** 2 + (-p0 + 3 * p1 - 3 * p2 + p3) * f ** 3)
  );
}

export function samplePose({ tracks, fps }: EmoteRecord, time: number): Pose {
  return Object.fromEntries(Object.entries(tracks).map(([channel, track]) => [channel, sampleTrack(track, time, fps)]));
}

/** The clip's own time and its blend weight, `progress` seconds after it was started; null while it rests. */
export function clipMoment(record: EmoteRecord, progress: number): { time: number; weight: number } | null {
  const { duration, enter = DEFAULT_ENTER, exit = DEFAULT_EXIT, loopFrom = 0 } = record;
  if (record.loop) {
    const time = progress <= duration ? progress : loopFrom + ((progress - duration) % (duration - loopFrom));
    return { time, weight: smoothStep(progress / enter) };
  }
  const time = progress % (duration + REST_BETWEEN_PLAYS);
  if (time > duration) return null;
  return { time, weight: smoothStep(Math.min(time / enter, (duration - time) / exit)) };
}
