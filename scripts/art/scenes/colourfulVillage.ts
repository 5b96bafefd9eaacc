import { flower, leaves, planks, post, rough, tuft, turf, water } from "../blocks";
import { house, PLANKS, roundTree, scatter, shapeTerrain, TIMBER, valley } from "../landscaping";
import { add, colour, fraction, pick, unit, type Vec } from "../math";
import type { Scene } from "../scene";
import { fromView, type World } from "../world";

const HUES = [0xe8402f, 0xff9a1f, 0xffd631, 0x62c43a, 0x24b4dc, 0x3f5fe0, 0xa04ae0, 0xf26bb0];
const PAINTS = HUES.map((hex) => rough(hex, 0.12));
const ROOFS = HUES.map(planks);
const PLASTER = rough(0xf5ecd8, 0.1);
const ROPE = post(0x5b3a22);
const GRASS = tuft(0x74b840);
const CROWNS = [leaves(0x4c9c30), leaves(0x74b030)];
const HOUSES = [
  [-13, 0],
  [13, -2],
  [-16, 16],
  [16, 14],
  [-26, 2],
  [26, -4],
  [-40, 6],
  [40, 4],
  [-32, 22],
  [32, 20],
  [12, 34],
  [-14, 36],
  [-56, 16],
  [56, 14],
] as const;

function balloon(world: World, place: Vec, radius: number): void {
  const centre = place.map(Math.round) as Vec;
  const neck = Math.round(radius * 1.35);
  world.fill(add(centre, [-radius, -neck, -radius]), add(centre, [radius, radius, radius]), (cell) => {
    const [x, y, z] = add(cell, centre, -1);
    if (Math.hypot(x, y < 0 ? y * 0.72 : y, z) > radius + 0.3) return undefined;
    return pick(PAINTS, fraction((radius - y) / (radius + neck + 1)));
  });
  for (const x of [-1, 1]) world.fill(add(centre, [x, -neck - 2, 0]), add(centre, [x, -neck - 1, 0]), ROPE);
  world.fill(add(centre, [-1, -neck - 3, -1]), add(centre, [1, -neck - 3, 1]), PLANKS);
}

function build(world: World): void {
  shapeTerrain(world, {
    height: (column) => valley(column, 0, 6, 8),
    cover: turf(0x6cb43c, 0x86603c),
    liquid: water(0x1678b8),
    plants: [GRASS, GRASS, GRASS, GRASS, ...HUES.slice(0, 3).map((hex) => flower(hex)), flower(0xffffff)],
    growth: 0.3,
  });
  const plots = HOUSES.map(([right, away]) => world.ground(right, away));
  scatter(
    world,
    10,
    (right, away) => away > 40 || Math.abs(right) > 42 + away / 2,
    (at, chance) => roundTree(world, at, 5, TIMBER, pick(CROWNS, chance)),
  );
  plots.forEach((plot, index) => {
    const wall = index % 3 === 2 ? PLASTER : pick(PAINTS, fraction(index * 0.25 + 0.3));
    house(world, plot, index % 4 < 2 ? 4 : 7, wall, pick(ROOFS, fraction(index * 0.625)));
  });
  balloon(world, fromView(1, 36, 34), 7);
  balloon(world, fromView(-66, 50, 66), 6);
  balloon(world, fromView(70, 46, 56), 5);
}

/** Painted houses along a river, under hot-air balloons. */
export const colourfulVillage: Scene = {
  build,
  eyeHeight: 20,
  tilt: 0.07,
  sky: {
    zenith: colour(0x2f7ce0),
    horizon: colour(0xb4dcff),
    halo: colour(0xfff0c8, 0.4),
    clouds: colour(0xffffff, 1.5),
  },
  sun: { direction: unit(fromView(0.6, 0.7, -0.5)), light: colour(0xfff0d4, 1.25) },
  ambient: colour(0xa8c4f0, 0.48),
  visibility: 280,
  particles: { hex: 0xfff4c4, count: 22, drift: [0.22, 0.06], glowing: false },
};
