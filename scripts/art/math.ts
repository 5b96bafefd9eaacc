/** Vectors, colours and repeatable noise. */

export type Vec = [x: number, y: number, z: number];
/** Linear light; values above 1 are allowed. */
export type Colour = Vec;

export const add = (a: Vec, b: Vec, times = 1): Vec => [a[0] + b[0] * times, a[1] + b[1] * times, a[2] + b[2] * times];
export const scale = (a: Vec, by: number): Vec => [a[0] * by, a[1] * by, a[2] * by];
export const multiply = (a: Vec, b: Vec): Vec => [a[0] * b[0], a[1] * b[1], a[2] * b[2]];
export const dot = (a: Vec, b: Vec) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
export const unit = (a: Vec) => scale(a, 1 / Math.sqrt(dot(a, a)));
export const lerp = (a: number, b: number, t: number) => a + (b - a) * t;
export const mix = (a: Vec, b: Vec, t: number): Vec => [lerp(a[0], b[0], t), lerp(a[1], b[1], t), lerp(a[2], b[2], t)];
export const fraction = (value: number) => value - Math.floor(value);

/** Eases from 0 at `from` to 1 at `to`. */
export function ramp(from: number, to: number, value: number): number {
  const t = Math.min(1, Math.max(0, (value - from) / (to - from)));
  return t * t * (3 - 2 * t);
}

export const GAMMA = 2.2;

export function colour(hex: number, brightness = 1): Colour {
  return [hex >> 16, (hex >> 8) & 255, hex & 255].map((channel) => (channel / 255) ** GAMMA * brightness) as Colour;
}

/** A number in [0, 1) that looks random and depends only on three integers. */
export function hash(a: number, b: number, c = 0): number {
  let bits = Math.imul(a, 0x27d4eb2d) ^ Math.imul(b, 0x165667b1) ^ Math.imul(c + 1, 0x2c1b3c6d);
  bits = Math.imul(bits ^ (bits >>> 15), 0x297a2d39);
  bits = Math.imul(bits ^ (bits >>> 13), 0x5bd1e995);
  return ((bits ^ (bits >>> 16)) >>> 0) / 2 ** 32;
}

export const pick = <T>(choices: T[], chance: number): T => choices[Math.floor(chance * choices.length)]!;

/** Smooth noise in [0, 1) with features one unit wide. */
export function noise(x: number, y: number, seed = 0): number {
  const column = Math.floor(x);
  const row = Math.floor(y);
  const across = ramp(0, 1, x - column);
  const near = lerp(hash(column, row, seed), hash(column + 1, row, seed), across);
  const far = lerp(hash(column, row + 1, seed), hash(column + 1, row + 1, seed), across);
  return lerp(near, far, ramp(0, 1, y - row));
}

/** Noise with finer detail on top, for terrain. */
export function rugged(x: number, y: number, seed = 0): number {
  return 0.6 * noise(x, y, seed) + 0.28 * noise(x * 2.1, y * 2.1, seed + 1) + 0.12 * noise(x * 4.7, y * 4.7, seed + 2);
}
