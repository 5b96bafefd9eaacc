import { bark, bricks, lamp, leaves, rough, tuft, turf, vine } from "../blocks";
import { blob, island, roundTree, scatter, shapeTerrain, valley, WATER_LEVEL } from "../landscaping";
import { add, colour, fraction, hash, noise, pick, ramp, rugged, unit, type Vec } from "../math";
import type { Scene } from "../scene";
import { fromView, type World } from "../world";

const ROCK = rough(0x644048, 0.7);
const LAVA = rough(0xff6a14, 1.1, { glow: 1.5 });
const CURRENTS = [
  rough(0xc8300a, 1, { glow: 1.05 }),
  rough(0xf04c0c, 1, { glow: 1.2 }),
  LAVA,
  rough(0xff9424, 0.8, { glow: 1.8 }),
];
const FORTRESS = bricks(0x383040);
const EMBER = lamp(0xffb84a, 12);
const STEM = bark(0x5c2c48);
const CAPS = { crimson: leaves(0xb02c44, 0.03), teal: leaves(0x14a0b0, 0.1) };
const VEILS = [0x6420d8, 0x8c34f4, 0xb868ff].map((hex) => rough(hex, 1, { glow: 1.6 }));
const ROOF = 56;

function buildRoof(world: World): void {
  const drip = vine(0xc0242c);
  world.eachColumn(({ x, z, right, away }) => {
    const pillars = ramp(0.72, 0.95, noise(x / 9, z / 9, 4)) * ramp(14, 30, Math.abs(right) + away / 4) * 48;
    const underside = Math.floor(ROOF - 6 - rugged(x / 9, z / 9, 7) * 16 - pillars);
    world.fill([x, underside, z], [x, ROOF, z], ROCK);
    if (hash(x, z, 8) < 0.02) world.fill([x, underside - 5, z], [x, underside - 1, z], drip);
    if (hash(x, z, 9) < 0.003) world.set([x, underside - 1, z], EMBER);
  });
  for (const [right, away] of [
    [-17, 18],
    [24, 30],
    [-56, 22],
    [48, 8],
  ] as const) {
    const [x, , z] = world.ground(right, away);
    world.fill([x, WATER_LEVEL, z], [x + 1, ROOF, z + 1], LAVA);
  }
}

function stirLava(world: World): void {
  world.eachColumn(({ x, z }) => {
    if (world.at(x, WATER_LEVEL, z) === LAVA) world.set([x, WATER_LEVEL, z], pick(CURRENTS, rugged(x / 3, z / 3)));
  });
}

function buildBridge(world: World): void {
  const deck = 26;
  world.fill([-70, WATER_LEVEL, 34], [110, deck + 1, 37], ([x, y]) => {
    if (y > deck) return x % 2 === 0 ? FORTRESS : undefined;
    const fromPier = Math.abs(((x + 160) % 16) - 8);
    return fromPier < 2 || y > deck - 2 - 9 / fromPier ? FORTRESS : undefined;
  });
}

function buildPortal(world: World, at: Vec): void {
  world.fill(add(at, [-6, -1, -3]), add(at, [6, 0, 2]), FORTRESS);
  world.fill(add(at, [-4, 1, 0]), add(at, [4, 13, 1]), rough(0x241838, 0.9));
  world.fill(add(at, [-3, 2, 0]), add(at, [3, 12, 0]), null);
  world.fill(add(at, [-3, 2, 1]), add(at, [3, 12, 1]), (cell) => {
    const [x, y] = add(cell, at, -1);
    return pick(VEILS, fraction(Math.hypot(x, (y - 7) * 0.7) / 3.5 + Math.atan2(y - 7, x) / (2 * Math.PI)));
  });
  for (const x of [-6, 6]) {
    world.fill(add(at, [x, 1, -3]), add(at, [x, 2, -3]), FORTRESS);
    world.set(add(at, [x, 3, -3]), lamp(0x4ae0ff, 10, "lantern"));
  }
}

function build(world: World): void {
  shapeTerrain(world, {
    height: (column) => Math.min(22, Math.max(island(column, 12), valley(column, 0, 20 + column.away / 4, 5))),
    cover: turf(0x8c2c3c, 0x54383c),
    liquid: LAVA,
    plants: [tuft(0xd02c34, 0.1)],
    growth: 0.2,
  });
  stirLava(world);
  scatter(
    world,
    12,
    (right) => Math.abs(right) > 24,
    (at, chance) => {
      roundTree(world, at, 6 + Math.floor(chance * 4), STEM, at[0] < 0 ? CAPS.teal : CAPS.crimson);
      world.set(add(at, [-1, 4, -1]), EMBER);
    },
  );
  for (const [right, away] of [
    [-8, -22],
    [10, -18],
  ] as const)
    blob(world, world.ground(right, away), 3, 1.6, ROCK);
  buildPortal(world, world.ground(0, 0));
  buildBridge(world);
  buildRoof(world);
}

/** A portal on an island in a sea of lava. */
export const lavaCavern: Scene = {
  build,
  eyeHeight: 17,
  tilt: 0.1,
  sky: { zenith: colour(0x4c1428), horizon: colour(0xf0642c), halo: [0, 0, 0] },
  sun: { direction: unit(fromView(0.1, 1, 0.1)), light: [0, 0, 0] },
  ambient: colour(0xa898c0, 0.6),
  visibility: 125,
  particles: { hex: 0xffb04a, count: 40, drift: [0.06, -0.3], glowing: true },
};
