import { bricks, grate, lamp, panel, post, rough, vine, water } from "../blocks";
import { add, colour, hash, noise, unit, type Vec } from "../math";
import type { Scene } from "../scene";
import { fromView, type World } from "../world";

const STONE = bricks(0x687070);
const COPPER = panel(0xd07848);
const PATINA = panel(0x4fae94);
const GRATE = grate(0xc87448);
const BULB = lamp(0xffb45c, 26);
const HANGING_BULB = lamp(0xffb45c, 12, "lantern");
const CHAIN = post(0x30363c);
const MOSS = vine(0x5c9c48);
const FLOOR = 9;
const ROOF = 36;
const BAY = 16;

const weathered = ([x, y, z]: Vec) =>
  noise((x + z) / 4, y / 3 + z / 5) + hash(x, y, z) * 0.25 > 0.7 ? PATINA : COPPER;

function buildPillar(world: World, x: number, z: number): void {
  world.fill([x - 1, FLOOR, z - 1], [x + 1, ROOF, z + 1], STONE);
  for (const y of [FLOOR + 1, FLOOR + 13]) world.fill([x - 2, y, z - 2], [x + 2, y + 1, z + 2], weathered);
  for (const step of [2, 3, 4])
    world.fill([x - step, ROOF - 8 + step, z - step], [x + step, ROOF - 8 + step, z + step], weathered);
  world.fill([x - 1, FLOOR + 3, z], [x - 1, FLOOR + 12, z], GRATE);
  world.fill([x, FLOOR + 3, z - 1], [x, FLOOR + 12, z - 1], GRATE);
  world.set([x, FLOOR + 8, z - 1], BULB);
  world.set([x - 1, FLOOR + 8, z], BULB);
  const hook: Vec = [x + BAY / 2, ROOF - 10, z];
  world.fill(hook, add(hook, [0, 10, 0]), CHAIN);
  world.set(hook, HANGING_BULB);
}

function buildAltar(world: World): void {
  [7, 5, 3].forEach((half, step) =>
    world.fill([-half, FLOOR + step, -half], [half, FLOOR + step + 1, half], step === 1 ? PATINA : COPPER),
  );
  const core: Vec = [0, FLOOR + 9, 0];
  world.fill(add(core, [-3, -3, -3]), add(core, [3, 3, 3]), (cell) => {
    const onEdge = add(cell, core, -1).filter((offset) => Math.abs(offset) === 3).length > 1;
    return onEdge ? COPPER : undefined;
  });
  world.fill(add(core, [-1, -1, -1]), add(core, [1, 1, 1]), lamp(0x38f0dc, 5));
  world.fill(add(core, [0, 2, 0]), [0, ROOF, 0], CHAIN);
  for (const x of [-7, 7]) for (const z of [-7, 7]) world.set([x, FLOOR + 2, z], HANGING_BULB);
}

function build(world: World): void {
  const pool = water(0x0f4c50);
  const tiles = rough(0x586060);
  world.eachColumn(({ x, z }) => {
    const flooded = Math.hypot(x, z + 6) < 34 && Math.abs(x) > 2;
    world.set([x, FLOOR, z], flooded ? pool : (x + z) % 4 === 0 ? PATINA : tiles);
    const skylight = Math.abs(x + 8) < 6 && Math.abs(z - 6) < 6;
    if (!skylight) world.set([x, ROOF, z], x % 8 === 0 || z % 8 === 0 ? COPPER : STONE);
    if (hash(x, z) < 0.015) world.fill([x, ROOF - 3 - (x & 3), z], [x, ROOF - 1, z], MOSS);
  });
  for (let x = -BAY * 4.5; x < BAY * 7; x += BAY) {
    for (let z = -BAY * 2.5; z < BAY * 6; z += BAY) {
      const inFrontOfAltar = Math.hypot(x + 6, z + 14) < 30 || Math.hypot(x + 20, z + 36) < 28;
      if (!inFrontOfAltar) buildPillar(world, x, z);
    }
  }
  buildAltar(world);
}

/** A caged light in a flooded hall of copper pillars. */
export const copperHall: Scene = {
  build,
  eyeHeight: 16,
  tilt: 0.07,
  sky: { zenith: colour(0x143438), horizon: colour(0x1f6c6c), halo: colour(0xffe8c0, 0.4) },
  sun: { direction: unit(fromView(-0.5, 1, 0.1)), light: colour(0xffe4b8, 2.6) },
  ambient: colour(0xb4b8b4, 0.7),
  visibility: 110,
  shafts: 0.003,
  particles: { hex: 0x8cfff0, count: 26, drift: [0.02, -0.12], glowing: true },
};
