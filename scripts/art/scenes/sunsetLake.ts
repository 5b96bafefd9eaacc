import { flower, leaves, planks, tuft, turf, water } from "../blocks";
import { house, lampPost, PLANKS, scatter, shapeTerrain, spruce, valley, WATER_LEVEL } from "../landscaping";
import { add, colour, pick, ramp, unit } from "../math";
import type { Scene } from "../scene";
import { fromView, type World } from "../world";

const GRASS = tuft(0x86a840);
const NEEDLES = [leaves(0x3f7038), leaves(0x56802f), leaves(0x2f5f3c)];

function build(world: World): void {
  shapeTerrain(world, {
    height: (column) => valley(column, -7, 10 + 9 * ramp(0, 40, column.away), 3),
    cover: turf(0x76a03a, 0x7a5535),
    liquid: water(0x1d4668),
    plants: [GRASS, GRASS, GRASS, flower(0xffd23c), flower(0xf0452f)],
    growth: 0.35,
  });
  const cabin = world.ground(10, 0);
  const clearOfCabin = (right: number, away: number) => away > 6 || Math.abs(right - 3) > 23;
  scatter(world, 8, clearOfCabin, (at, chance) => spruce(world, at, 8 + Math.floor(chance * 7), pick(NEEDLES, chance)));
  house(world, cabin, 4, PLANKS, planks(0x8a3c26));
  const jetty = add(cabin, [-13, WATER_LEVEL + 1 - cabin[1], -7]);
  world.fill(jetty, add(jetty, [10, 0, 1]), PLANKS);
  lampPost(world, add(jetty, [0, 1, 0]));
}

/** A cabin by a lake among spruces, at sunset. */
export const sunsetLake: Scene = {
  build,
  eyeHeight: 18,
  tilt: 0.04,
  sky: {
    zenith: colour(0x3b4486),
    horizon: colour(0xf59258),
    halo: colour(0xffa040, 1.1),
    disc: unit(fromView(-0.16, 0.15, 1)),
    clouds: colour(0xffa07c),
  },
  sun: { direction: unit(fromView(-0.75, 0.42, 0.6)), light: colour(0xffa060, 2.6) },
  ambient: colour(0x9c92c0, 0.8),
  visibility: 175,
  particles: { hex: 0xffdf8a, count: 24, drift: [0.08, -0.06], glowing: true },
};
