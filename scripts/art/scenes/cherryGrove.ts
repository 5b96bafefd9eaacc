import { bark, flower, leaves, tuft, turf, vine, water } from "../blocks";
import { greatTree, island, lampPost, roundTree, scatter, shapeTerrain, valley } from "../landscaping";
import { colour, pick, unit } from "../math";
import type { Scene } from "../scene";
import { fromView, type World } from "../world";

const TRUNK = bark(0x54303c);
const BLOSSOM = leaves(0xf08cb8, 0.06);
const CROWNS = [BLOSSOM, leaves(0xffbcd8, 0.1), leaves(0xe87cb0, 0.1)];
const GRASS = tuft(0x8cbc50);

function build(world: World): void {
  shapeTerrain(world, {
    height: (column) => Math.max(island(column, 11), valley(column, 2, 19, 11)),
    cover: turf(0x84b44c, 0x7a5540),
    liquid: water(0x3a88a8),
    plants: [GRASS, GRASS, flower(0xffa8d0), flower(0xfff0f6)],
    growth: 0.4,
  });
  scatter(
    world,
    11,
    (right, away) => Math.abs(right) > 24 && away > -12,
    (at, chance) => roundTree(world, at, 6 + Math.floor(chance * 4), TRUNK, pick(CROWNS, chance)),
  );
  lampPost(world, world.ground(6, -7));
  greatTree(world, world.ground(0, 0), TRUNK, BLOSSOM, vine(0xffb3d9, 0.2));
}

/** An old cherry tree on an island, on a spring morning. */
export const cherryGrove: Scene = {
  build,
  eyeHeight: 16,
  tilt: 0.09,
  sky: {
    zenith: colour(0x6490dc),
    horizon: colour(0xffc4cc),
    halo: colour(0xffd8a8, 0.6),
    clouds: colour(0xffe4ec, 1.3),
  },
  sun: { direction: unit(fromView(-0.85, 0.5, -0.15)), light: colour(0xffe0c0, 1.5) },
  ambient: colour(0xbcb0e0, 0.52),
  visibility: 200,
  particles: { hex: 0xffcfe4, count: 50, drift: [0.2, 0.24], glowing: false },
};
