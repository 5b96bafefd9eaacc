/** The kinds of block, each with a procedural texture of 8 by 8 pixels. */
import { colour, hash, scale, type Colour } from "./math";

export const TEXELS = 8;

/** A texture pixel: `u` runs across, `v` upwards, and `grain` is its own random number. */
export interface Texel {
  u: number;
  v: number;
  top: boolean;
  grain: number;
}

export interface Block {
  id: number;
  /** A plant is two crossed sheets; a post and a lantern are boxes narrower than their cell. */
  shape: "cube" | "plant" | "post" | "lantern";
  texture: (texel: Texel) => Colour;
  /** Which pixels of a plant are there. */
  covers?: (u: number, v: number) => boolean;
  /** How strongly the block shines by itself. */
  glow?: number;
  /** The light that it throws on its surroundings. */
  lamp?: Colour;
  mirror?: boolean;
}

/** Indexed by id; 0 is air. */
export const BLOCKS: (Block | undefined)[] = [undefined];

function define(texture: Block["texture"], traits: Partial<Block> = {}): Block {
  const block: Block = { id: BLOCKS.length, shape: "cube", texture, ...traits };
  BLOCKS.push(block);
  return block;
}

const speckle = (base: Colour, grain: number, contrast: number) => scale(base, 1 + (grain - 0.5) * contrast);
const onRim = ({ u, v }: Texel) => u === 0 || v === 0 || u === TEXELS - 1 || v === TEXELS - 1;

/** One colour, shaded by a pattern and speckled. */
function patterned(hex: number, contrast: number, shade: (texel: Texel) => number, traits?: Partial<Block>): Block {
  const base = colour(hex);
  return define((texel) => scale(speckle(base, texel.grain, contrast), shade(texel)), traits);
}

export const rough = (hex: number, contrast = 0.45, traits?: Partial<Block>) =>
  patterned(hex, contrast, () => 1, traits);
export const leaves = (hex: number, glow = 0) => patterned(hex, 0.6, ({ grain }) => (grain < 0.16 ? 0.6 : 1), { glow });
export const bark = (hex: number) => patterned(hex, 0.35, ({ u, v }) => 0.6 + 0.6 * hash(u, v >> 2));
export const planks = (hex: number) => patterned(hex, 0.2, ({ v }) => (v % 4 === 0 ? 0.6 : 1));
export const panel = (hex: number) => patterned(hex, 0.25, (texel) => (onRim(texel) ? 0.68 : 1));
export const grate = (hex: number) => patterned(hex, 0.2, ({ u, v }) => (u % 4 > 1 && v % 4 > 1 ? 0.12 : 1));
export const bricks = (hex: number) =>
  patterned(hex, 0.35, ({ u, v }) => (v % 4 === 0 || u === (v < 4 ? 0 : 4) ? 0.55 : 1));
export const post = (hex: number) => rough(hex, 0.3, { shape: "post" });
export const water = (hex: number) => rough(hex, 0.15, { mirror: true });

export function lamp(hex: number, power: number, shape: Block["shape"] = "cube"): Block {
  return patterned(hex, 0.6, (texel) => (onRim(texel) ? 0.25 : 1), { shape, glow: 4, lamp: colour(hex, power) });
}

/** Soil under a cover that hangs a little over its sides. */
export function turf(coverHex: number, soilHex: number): Block {
  const cover = colour(coverHex);
  const soil = colour(soilHex);
  return define(({ u, v, top, grain }) => speckle(top || v > 3 + hash(u, 5) * 3 ? cover : soil, grain, 0.45));
}

export function tuft(hex: number, glow = 0): Block {
  const covers = (u: number, v: number) => u % 2 === 0 && v < 2 + hash(u, 9) * 5;
  return patterned(hex, 0.3, ({ v }) => 0.7 + v * 0.12, { shape: "plant", covers, glow });
}

export function vine(hex: number, glow = 0): Block {
  return rough(hex, 0.7, { shape: "plant", covers: (u, v) => Math.abs(u - 3.5 - Math.sin(v * 0.8) * 1.5) < 1.4, glow });
}

export function flower(hex: number, glow = 0): Block {
  const petal = colour(hex);
  const stem = colour(0x3f7a2a);
  const covers = (u: number, v: number) => (u === 4 && v < 5) || Math.abs(u - 4) + Math.abs(v - 5) < 2;
  return define(({ v, grain }) => speckle(v > 3 ? petal : stem, grain, 0.3), { shape: "plant", covers, glow });
}
