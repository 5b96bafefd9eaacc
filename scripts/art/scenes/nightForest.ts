import { bark, flower, leaves, rough, tuft, turf, vine, water } from "../blocks";
import { blob, greatTree, lampPost, scatter, shapeTerrain, spruce, valley } from "../landscaping";
import { add, colour, unit } from "../math";
import type { Scene } from "../scene";
import { fromView, type World } from "../world";

const PALE_BARK = bark(0xc8c0c0);
const NEEDLES = leaves(0x4a6c78);
const GLOWING_CAP = rough(0x58c8ff, 0.8, { glow: 0.8 });
const GRASS = tuft(0x6c9c90);

function build(world: World): void {
  shapeTerrain(world, {
    height: (column) => valley(column, -8, 10, 21),
    cover: turf(0x54847c, 0x484054),
    liquid: water(0x141c50),
    plants: [GRASS, GRASS, GRASS, GRASS, GRASS, GRASS, flower(0xc890ff, 2)],
    growth: 0.35,
  });
  const mushrooms = [world.ground(-22, -4), world.ground(-29, -10), world.ground(17, -12), world.ground(30, -6)];
  const tree = world.ground(9, 8);
  scatter(
    world,
    9,
    (right, away) => away > 24 || Math.abs(right) > 34,
    (at, chance) => spruce(world, at, 9 + Math.floor(chance * 7), NEEDLES),
  );
  mushrooms.forEach((at, index) => {
    const cap = add(at, [0, 3 - (index % 2), 0]);
    world.fill(at, cap, PALE_BARK);
    blob(world, cap, 2.2, 0.5, GLOWING_CAP);
    blob(world, add(cap, [0, 1, 0]), 1.4, 0.5, GLOWING_CAP);
  });
  lampPost(world, world.ground(5, -3));
  greatTree(world, tree, PALE_BARK, leaves(0xb0b0d8), vine(0xb890ff, 1.2));
}

/** A pale tree hung with lanterns, under the moon and northern lights. */
export const nightForest: Scene = {
  build,
  eyeHeight: 17,
  tilt: 0.08,
  sky: {
    zenith: colour(0x120e34),
    horizon: colour(0x5c3cac),
    halo: colour(0x9c8cff, 0.35),
    disc: unit(fromView(-0.24, 0.2, 1)),
    night: true,
  },
  sun: { direction: unit(fromView(-0.7, 0.6, 0.4)), light: colour(0xa8b0ff, 0.9) },
  ambient: colour(0x7868c8, 0.55),
  visibility: 150,
  particles: { hex: 0xe4ff8a, count: 30, drift: [0.05, -0.05], glowing: true },
};
