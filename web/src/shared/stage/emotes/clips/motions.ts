/** Ways of moving between poses. A motion's `phase` runs from 0 to 1 over a clip, or over its repeating stretch. */
import { FULL_TURN } from "../../units";
import { type Pose, smoothStep } from "../record";
import { add, mirror, scale } from "./poses";

export type Motion = (phase: number) => Pose;

/** Layers are added up, channel by channel. A plain pose is held throughout. */
export type Layer = Motion | Pose;

/** A pose, or several that add up to one. */
type Key = Pose | Pose[];

type Easing = (fraction: number) => number;

const gentle: Easing = (fraction) => (1 - Math.cos(Math.PI * fraction)) / 2;
const sudden: Easing = (fraction) => smoothStep(fraction * 2.5);

const poseOf = (key: Key = {}) => add(...[key].flat());

export function layered(...layers: Layer[]): Motion {
  return (phase) => add(...layers.map((layer) => (typeof layer === "function" ? layer(phase) : layer)));
}

function between(keys: Key[], position: number, ease: Easing): Pose {
  const index = Math.floor(position);
  const fraction = ease(position - index);
  const key = (offset: number) => poseOf(keys.at((index + offset) % keys.length));
  return add(scale(key(0), 1 - fraction), scale(key(1), fraction));
}

/** Passes once through evenly spaced keys. Repeat a key to hold it. */
export function through(...keys: Key[]): Motion {
  return (phase) => between(keys, phase * (keys.length - 1), gentle);
}

/** Goes round the keys `times` times. */
export function cycle(times: number, ...keys: Key[]): Motion {
  return (phase) => between(keys, phase * times * keys.length, gentle);
}

/** Like `cycle`, but hits each key sharply and freezes there. */
export function snap(times: number, ...keys: Key[]): Motion {
  return (phase) => between(keys, phase * times * keys.length, sudden);
}

/** Goes through the keys and then through their mirror images, `times` times. */
export function sides(times: number, ...keys: Key[]): Motion {
  return cycle(times, ...keys, ...keys.map((key) => mirror(poseOf(key))));
}

/** Swings between a pose and its opposite; `lag` is a fraction of one swing. */
export function sway(times: number, key: Key, lag = 0): Motion {
  return (phase) => scale(poseOf(key), Math.sin(FULL_TURN * (phase * times - lag)));
}

/** Springs from nothing to a pose and back, like a ball. */
export function bounce(times: number, key: Key): Motion {
  return (phase) => scale(poseOf(key), Math.abs(Math.sin(Math.PI * phase * times)));
}

/** Swings two poses a quarter apart, so that together they draw circles. */
export function circle(times: number, first: Key, second: Key): Motion {
  return layered(sway(times, first), sway(times, second, 0.25));
}

/** Reaches a pose at an even pace: for turning round and round. */
export function steadily(pose: Pose): Motion {
  return (phase) => scale(pose, phase);
}

/** Fits a motion into a stretch of the clip; before and after, its ends are held. */
export function during(from: number, to: number, motion: Motion): Motion {
  return (phase) => motion(Math.min(1, Math.max(0, (phase - from) / (to - from))));
}
