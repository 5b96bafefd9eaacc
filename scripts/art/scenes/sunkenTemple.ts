import { bricks, lamp, leaves, panel, rough, tuft, vine } from "../blocks";
import { blob, scatter, shapeTerrain } from "../landscaping";
import { add, colour, noise, pick, ramp, rugged, unit } from "../math";
import type { Scene } from "../scene";
import { fromView, HEIGHT, type World } from "../world";

const WALL = bricks(0x6fbfae);
const TRIM = panel(0x2f6b66);
const LIGHT = lamp(0xb8fff0, 7);
const KELP = vine(0x5c9c2c);
const CORALS = [leaves(0xff5c9c, 0.15), leaves(0xffb52e, 0.15), leaves(0xb05cff, 0.15), leaves(0xff5a3c, 0.15)];
const FLOOR = 11;

function buildTemple(world: World): void {
  [13, 9, 5].forEach((half, storey) => {
    const base = FLOOR + storey * 6;
    world.fill([2 - half, base, 6 - half], [half - 2, base + 4, half + 2], WALL);
    world.fill([-half, base + 4, 4 - half], [half, base + 4, half + 4], TRIM);
    world.fill([1 - half, base + 5, 5 - half], [half - 1, base + 5, half + 3], WALL);
    for (let along = -half; along <= half; along += half === 5 ? 5 : 4) {
      for (const [x, z] of [
        [along, 4 - half],
        [-half, along + 4],
      ] as const) {
        if (x !== 0 && Math.abs(x) < 3) continue;
        world.fill([x, base, z], [x, base + 3, z], WALL);
        world.set([x, base + 4, z], LIGHT);
      }
    }
  });
  world.fill([-2, FLOOR, -8], [2, FLOOR + 3, -4], null);
  world.fill([-1, FLOOR + 1, -4], [1, FLOOR + 2, -4], lamp(0xffc84a, 8));
  world.fill([-1, FLOOR + 18, 3], [1, FLOOR + 20, 5], LIGHT);
  for (const right of [-44, -27, 28, 46]) {
    const foot = world.ground(right, 12);
    world.fill(foot, add(foot, [2, 12, 2]), WALL);
    world.fill(add(foot, [-1, 13, -1]), add(foot, [3, 13, 3]), TRIM);
    world.set(add(foot, [0, 11, 0]), LIGHT);
  }
}

function build(world: World): void {
  shapeTerrain(world, {
    height: ({ x, z }) => FLOOR - 1 + ramp(16, 50, Math.hypot(x, z + 10)) * rugged(x / 14, z / 14) * 11,
    cover: rough(0xc9c7a0, 0.25),
    plants: [tuft(0x3fa85c), tuft(0x3fa85c), tuft(0xff7aa8, 0.2)],
    growth: 0.16,
  });
  buildTemple(world);
  scatter(
    world,
    6,
    (right, away) => Math.abs(right) > 19 || (away < -16 && Math.abs(right) > 5),
    (at, chance) => {
      if (chance < 0.5 || at[1] <= FLOOR) blob(world, at, 1.3 + chance * 0.6, 2, pick(CORALS, (chance * 17) % 1));
      else world.fill(at, add(at, [0, Math.floor(chance * 18), 0]), KELP);
    },
  );
  // Patches far overhead, lost in the haze, break the sunlight into shafts.
  world.eachColumn(({ x, z }) => {
    if (noise(x / 5, z / 5) < 0.62) world.set([x, HEIGHT - 1, z], TRIM);
  });
}

/** A stepped temple on the sea floor. */
export const sunkenTemple: Scene = {
  build,
  eyeHeight: 18,
  tilt: 0.07,
  sky: { zenith: colour(0x0a6ca0), horizon: colour(0x06407a), halo: colour(0x7ff0ff, 1.2) },
  sun: { direction: unit(fromView(-0.42, 1, 0.25)), light: colour(0xa8f0ff, 1.5) },
  ambient: colour(0x5aa8d0, 0.7),
  visibility: 66,
  shafts: 0.003,
  particles: { hex: 0xc8f6ff, count: 40, drift: [0, -0.3], glowing: false },
};
