/** Ground, trees and buildings that several scenes share. */
import { bark, lamp, planks, post, rough, type Block } from "./blocks";
import { add, hash, pick, ramp, rugged, type Vec } from "./math";
import type { Column, World } from "./world";

export const WATER_LEVEL = 8;
export const TIMBER = bark(0x6b4a2c);
export const PLANKS = planks(0xb08850);
export const LANTERN = lamp(0xffa844, 14, "lantern");
const FENCE = post(0x5b3a22);
const WINDOW = lamp(0xffb84d, 5);
const STONE = rough(0x858590);
const SNOW = rough(0xf4f6ff, 0.1);
const TREE_LINE = 27;
const SNOW_LINE = 38;

interface Terrain {
  height: (column: Column) => number;
  cover: Block;
  liquid?: Block;
  /** What grows on the cover, and on what share of it. */
  plants: Block[];
  growth: number;
}

export function shapeTerrain(world: World, { height, cover, liquid, plants, growth }: Terrain): void {
  world.eachColumn((column) => {
    const { x, z } = column;
    const top = Math.floor(height(column));
    if (liquid && top <= WATER_LEVEL) return world.fill([x, 0, z], [x, WATER_LEVEL, z], liquid);
    const altitude = top + hash(x, z) * 4;
    const surface = altitude > SNOW_LINE ? SNOW : altitude > TREE_LINE ? STONE : cover;
    world.fill([x, 0, z], [x, top, z], surface);
    if (surface === cover && hash(x, z, 1) < growth) world.set([x, top + 1, z], pick(plants, hash(x, z, 2)));
  });
}

/** The height of banks on both sides of a winding river, with mountains in the distance. */
export function valley({ x, z, right, away }: Column, riverAt: number, riverWidth: number, seed: number): number {
  const fromRiver = Math.abs(right - riverAt - Math.sin(away / 14) * 4) + (rugged(x / 9, z / 9, seed) - 0.5) * 8;
  const banks = ramp(riverWidth - 4, riverWidth + 6, fromRiver) * 4;
  const hills = ramp(riverWidth, riverWidth + 50, fromRiver) * rugged(x / 24, z / 24, seed) * 16;
  const mountains = ramp(50, 115, away) * ramp(0, 50, fromRiver) * rugged(x / 30, z / 30, seed + 5) * 52;
  return WATER_LEVEL - 1 + banks + hills + mountains;
}

/** The height of a flat-topped island around the origin. */
export function island({ x, z }: Column, radius: number): number {
  return WATER_LEVEL - 2 + 5.5 * ramp(radius + 7, radius - 3, Math.hypot(x, z) + rugged(x / 5, z / 5) * 5);
}

/** Visits spots of dry, low ground, about `spacing` apart, wherever `allowed` says. */
export function scatter(
  world: World,
  spacing: number,
  allowed: (right: number, away: number) => boolean,
  place: (at: Vec, chance: number) => void,
): void {
  const spots: Vec[] = [];
  for (let column = -170; column < 170; column += spacing) {
    for (let row = -30; row < 110; row += spacing) {
      const right = column + hash(column, row, 3) * spacing * 0.8;
      const away = row + hash(column, row, 4) * spacing * 0.8;
      if (allowed(right, away)) spots.push(world.ground(right, away));
    }
  }
  for (const at of spots) if (at[1] > WATER_LEVEL + 1 && at[1] < TREE_LINE - 2) place(at, hash(...at));
}

/** A flattened ball with a ragged outline. */
export function blob(world: World, centre: Vec, radius: number, height: number, block: Block): void {
  const reach: Vec = [Math.ceil(radius), Math.ceil(height), Math.ceil(radius)];
  world.fill(add(centre, reach, -1), add(centre, reach), (cell) => {
    const [x, y, z] = add(cell, centre, -1);
    return Math.hypot(x / radius, y / height, z / radius) < 0.85 + hash(...cell) * 0.25 ? block : undefined;
  });
}

export function roundTree(world: World, at: Vec, height: number, trunk: Block, crown: Block): void {
  blob(world, add(at, [0, height, 0]), height * 0.55 + 0.5, height * 0.3 + 0.6, crown);
  world.fill(at, add(at, [0, height - 1, 0]), trunk);
}

export function spruce(world: World, at: Vec, height: number, needles: Block): void {
  world.fill(at, add(at, [0, height - 1, 0]), TIMBER);
  for (let y = 2; y <= height; y++) {
    const radius = (height - y) * 0.26 + ((height - y) % 2 === 0 ? 0.9 : 0.2);
    blob(world, add(at, [0, y, 0]), radius, 0.5, needles);
  }
}

/** A thick trunk whose boughs each carry a crown, with strands and lanterns hanging from them. */
export function greatTree(world: World, at: Vec, trunk: Block, crown: Block, strands: Block): void {
  const boughs: Vec[] = [
    [0, 17, 0],
    [-8, 12, 3],
    [8, 13, -4],
    [-3, 14, -5],
    [5, 15, 6],
  ];
  world.fill(add(at, [-2, -1, 0]), add(at, [2, 0, 0]), trunk);
  for (const bough of boughs) {
    const tip = add(at, bough);
    for (let y = -1; y < bough[1]; y++) {
      const spread = ramp(3, bough[1], y);
      const knot = add(at, [Math.round(bough[0] * spread), y, Math.round(bough[2] * spread)]);
      world.fill(add(knot, [-1, 0, 0]), add(knot, [0, 0, 1]), trunk);
    }
    blob(world, tip, 6.5, 2.8, crown);
    world.fill(add(tip, [-4, -2, -4]), add(tip, [4, -2, 4]), (cell) => {
      if (hash(...cell) < 0.14) world.fill(add(cell, [0, -1 - (cell[0] & 3), 0]), cell, strands);
      return undefined;
    });
    world.fill(add(tip, [-2, -4, -3]), add(tip, [-2, -2, -3]), FENCE);
    world.set(add(tip, [-2, -5, -3]), LANTERN);
  }
}

export function lampPost(world: World, at: Vec): void {
  world.fill(at, add(at, [0, 1, 0]), FENCE);
  world.set(add(at, [0, 2, 0]), LANTERN);
}

/** A timber-framed house with its gable towards the camera. */
export function house(world: World, at: Vec, height: number, wall: Block, roof: Block): void {
  const part = (from: Vec, to: Vec, block: Block) => world.fill(add(at, from), add(at, to), block);
  part([-3, -4, -3], [3, -1, 4], STONE);
  part([-3, 0, -3], [3, height, 4], wall);
  for (const [x, z] of [
    [-3, -3],
    [3, -3],
    [-3, 4],
  ] as const)
    part([x, 0, z], [x, height - 1, z], TIMBER);
  for (let step = 0; step <= 4; step++) {
    const y = height + step;
    part([step - 4, y, -3], [4 - step, y, 4], wall);
    for (const x of [step - 4, 4 - step]) part([x, y, -4], [x, y + 1, 5], roof);
  }
  part([-1, 0, -3], [-1, 1, -3], PLANKS);
  part([2, height, 2], [2, height + 6, 2], STONE);
  world.set(add(at, [0, height + 1, -3]), WINDOW);
  for (let y = 1; y < height - 1; y += 3) {
    for (const pane of [
      [1, y, -3],
      [-3, y, -1],
      [-3, y, 2],
    ] satisfies Vec[])
      world.set(add(at, pane), WINDOW);
  }
}
