import {
  art,
  type Art,
  box,
  type Box,
  type Design,
  extrude,
  GLOW,
  pair,
  type Shape,
  slab,
  type Surface,
  type Texel,
  type Triple,
} from "../studio/design";
import { miniature } from "../studio/mannequin";
import {
  CYAN,
  FIRE,
  GOLD,
  gradient,
  HEART,
  NIGHT,
  noise,
  PALE_GOLD,
  PINK,
  spark,
  STAR,
  wave,
  WHITE,
} from "../studio/paints";
import { ECLIPSE, item } from "./item";

/** Something that hovers beside the player's right shoulder. */
function hovering(boxes: Box[], ...children: Shape[]): Design {
  return { shapes: [{ pivot: [-14, -2, 1], animation: { type: "bob", speed: 0.5 }, boxes, children }] };
}

const bothSides = (build: (sign: 1 | -1) => Shape) => [build(1), build(-1)];

/** A box that reaches outward from a joint on the side that `sign` names. */
const outward = (sign: number, size: Triple, surface: Surface) =>
  box([sign > 0 ? 0 : -size[0], 0, -size[2] / 2], size, surface, -0.2);

const SCALES = "#4a3d6b";

const dragonWings = bothSides((sign) => ({
  pivot: [1.5 * sign, -1.5, 0],
  rotation: [0, -45 * sign, -25 * sign],
  animation: { type: "dragon", amplitude: 0.7 * sign },
  boxes: [outward(sign, [4, 1, 4], "#f9701c")],
  children: [
    {
      pivot: [3.6 * sign, 0, 0],
      animation: { type: "dragon_tip", amplitude: 0.6 * sign },
      boxes: [outward(sign, [3, 1, 3], GOLD)],
    },
  ],
}));

const dragonTail: Shape = {
  pivot: [0, 0, 3],
  rotation: [-15, 0, 0],
  animation: { type: "oscillate", amplitude: 20, speed: 0.5 },
  boxes: [box([-1, -1, 0], [2, 2, 4], SCALES), box([-0.5, -0.5, 4], [1, 1, 3], GOLD)],
};

const dragon = hovering(
  [
    slab(-2, [4, 4, 6], SCALES),
    slab(1.3, [3, 1, 5], GOLD),
    box([-2, -5, -6], [4, 4, 4], SCALES, 0.1),
    box([-1.5, -3, -8], [3, 2, 2], "#63548c"),
    ...pair([0.8, -7, -3.5], [1, 2, 1], PALE_GOLD),
    ...pair([1, 2, -2], [1, 2, 1], SCALES),
    ...pair([1, 2, 1], [1, 2, 1], SCALES),
  ],
  { flags: GLOW, boxes: pair([0.8, -4.2, -6.3], [1, 1, 1], GOLD) },
  dragonTail,
  ...dragonWings,
);

const bee = hovering(
  [
    slab(-2, [5, 5, 2], "#4a3020", 0.05),
    slab(-2, [5, 5, 7], "#ffcf3a"),
    ...pair([0.8, -0.5, -3.7], [1, 2, 1], NIGHT),
    ...pair([0.8, -3.5, -4], [1, 2, 1], "#4a3020"),
    box([-0.5, 0, 3.5], [1, 1, 1], NIGHT),
  ],
  ...bothSides((sign) => ({
    pivot: [sign, -2.6, 0.5],
    rotation: [0, 0, -30 * sign],
    animation: { type: "oscillate", axis: "z", amplitude: 22 * sign, speed: 6 },
    boxes: [outward(sign, [4, 1, 3], "#dff4ff")],
  })),
);

const ghost = hovering([
  slab(-4, [6, 6, 6], WHITE),
  ...[-3, 1].flatMap((z) => pair([1, 2, z], [2, 2, 2], WHITE)),
  ...pair([1, -2.5, -3.2], [1, 2, 1], NIGHT),
  ...pair([1.8, -0.2, -3.1], [1, 1, 1], PINK),
  ...pair([3, -0.5, -1], [1, 2, 2], WHITE),
]);

export const pets = {
  "eclipse-dragon": item(
    ["Umbra the Dragon", "legendary", "purple orange Space Magic", "A little dragon that flaps beside you."],
    dragon,
    { collection: ECLIPSE, featured: true, isNew: true },
  ),
  "mini-me": item(["Mini Me", "legendary", "Cute", "You, but easier to carry."], miniature()),
  "little-ghost": item(["Little Ghost", "epic", "white Scary Cute", "More boo-hoo than boo."], ghost, {
    salePercent: 25,
  }),
  bumblebee: item(["Bumblebee", "rare", "yellow Nature Cute", "Has never stung anybody."], bee),
};

function aura(picture: Art, emitter: Omit<NonNullable<Design["particles"]>[number], "art">): Design {
  return { shapes: [], particles: [{ art: picture, rate: 12, size: [2.2, 3.4], ...emitter }] };
}

export const auras = {
  "ember-aura": item(
    ["Embers", "epic", "orange red Fire", "Still smouldering."],
    aura(art("..r.. .rr.. .ror. royor royor .ror.", { r: "#f0501c", o: GOLD, y: "#fff3b0" }), {
      rate: 22,
      radius: 9,
      height: [12, 24],
      velocity: [0, -0.035, 0],
    }),
  ),
  "stardust-aura": item(
    ["Stardust", "legendary", "purple Space Magic", "Swept up from the edge of the map."],
    aura(spark("#b98cff"), { glow: true, rate: 26, shape: "disc", radius: 14, velocity: [0, -0.008, 0] }),
  ),
  "love-aura": item(
    ["Lovestruck", "rare", "pink Love", "Somebody has been fed wheat."],
    aura(HEART, { rate: 8, height: [-2, 20], velocity: [0, -0.018, 0] }),
  ),
  "snow-aura": item(
    ["Snowfall", "common", "white Ice Seasonal", "Your own private weather."],
    aura(art("w.w.w .www. ww.ww .www. w.w.w", { w: "#dff4ff" }), {
      shape: "disc",
      radius: 13,
      height: [-14, 4],
      life: [35, 50],
      velocity: [0, 0.025, 0],
    }),
  ),
};

function orbiting(boxes: Box[], orbital: Design["orbital"], options: Partial<Design> = {}): Design {
  return {
    shapes: [{ animation: { type: "spin", speed: 70 }, boxes }],
    orbital: { radius: 14, ...orbital },
    ...options,
  };
}

const ball = (surface: Surface) => [
  slab(-2, [6, 4, 4], surface),
  slab(-3, [4, 6, 4], surface, 0.01),
  slab(-2, [4, 4, 6], surface, 0.02),
];
const plasma = ({ x, y, time }: Texel) => gradient(FIRE.slice(0, 3), 0.5 + 0.5 * wave(noise(x, y) + time));
const CRYSTAL = art(".w. wcb wcb wcb wcb .b.", { w: "#e6fdff", c: CYAN, b: "#3b9be0" });

export const orbitals = {
  "twin-suns": item(
    ["Twin Suns", "legendary", "yellow orange Space Fire", "Two suns, and you at the centre."],
    orbiting(ball(plasma), { count: 2, tilt: 16, scale: 0.9 }, { fullbright: true, frames: 10 }),
    { collection: ECLIPSE, isNew: true },
  ),
  "ice-shards": item(
    ["Ice Shards", "epic", "cyan Ice Magic", "Keep your distance."],
    orbiting(extrude(CRYSTAL, -3, -1, 2), { count: 5, path: 1, scale: 0.9 }),
  ),
  "star-wheel": item(
    ["Star Wheel", "rare", "yellow Space", "Seeing stars, on purpose."],
    orbiting(
      extrude(STAR, -3.5, -0.5),
      { count: 6, path: 3, radius: 19, scale: 0.65, speed: 0.7 },
      { fullbright: true },
    ),
  ),
  "heart-loop": item(
    ["Endless Love", "rare", "pink Love", "Round and round, for ever."],
    orbiting(extrude(HEART, -3, -1, 2), { count: 3, path: 2, radius: 16, scale: 0.65 }),
  ),
};
