import { type Colour } from "../../../make/picture";
import {
  art,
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
} from "../studio/design";
import {
  CHARCOAL,
  CYAN,
  FIRE,
  GOLD,
  gradient,
  HEART,
  LEATHER,
  NIGHT,
  PINK,
  RAINBOW,
  RED,
  shaded,
  wave,
  WHITE,
} from "../studio/paints";
import { item } from "./item";

const STEEL = "#b9c0cf";

const onBody = (boxes: Box[], ...children: Shape[]): Design => ({ shapes: [{ bone: "body", boxes, children }] });

/** The same boxes on both feet. */
function footwear(boxes: Box[], ...children: Shape[]): Design {
  return {
    shapes: ["right_leg", "left_leg"].map((bone, side) => ({ bone, pivot: [0, 0, side / 50], boxes, children })),
  };
}

const shoe = (upper: Surface, sole: Surface, height: number) => [
  slab(11 - height, [4, height, 4], upper, 0.4),
  box([-2, 10, -4], [4, 1, 2], upper, 0.3),
  box([-2, 11.2, -4], [4, 1, 6], sole, 0.45),
];

const flicker = ({ v, x, time }: Texel) => gradient(FIRE.slice(0, 4), v + 0.3 * wave(time + x / 3));
const stripes = (first: Colour, second: Colour, along: "x" | "y") => (texel: Texel) =>
  shaded(texel[along] % 4 < 2 ? first : second, texel);

const GREATSWORD = art(
  "..b.. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. .bwb. ggcgg g.h.g ..h.. ..h.. ..g..",
  { b: "#58c7e8", w: "#dffaff", g: GOLD, c: RED, h: LEATHER },
);

export const backItems = {
  jetpack: item(["Jetpack", "epic", "grey orange Tech Fire", "Runs on blaze powder."], {
    ...onBody(
      [
        box([-3, 2, 2.3], [6, 6, 2], CHARCOAL),
        ...pair([0.5, 1, 3], [4, 8, 4], STEEL),
        ...pair([1, -1, 3.5], [3, 2, 3], RED),
        ...pair([1, 9, 3.5], [3, 1, 3], CHARCOAL),
      ],
      { flags: GLOW, pivot: [0, 10, 0], animation: { type: "eq" }, boxes: pair([1.5, 0, 4], [2, 7, 2], flicker) },
    ),
    frames: 6,
  }),
  "frost-blade": item(
    ["Frost Blade", "rare", "cyan Ice", "Strictly ornamental."],
    onBody([], { pivot: [0, 5, 3], rotation: [0, 0, 145], boxes: extrude(GREATSWORD, -10, -0.5) }),
  ),
  "explorer-pack": item(
    ["Explorer's Pack", "common", "brown green Nature", "Adds no inventory slots."],
    onBody([
      box([-4, 2, 2.3], [8, 9, 4], LEATHER),
      box([-4, 2, 2.5], [8, 3, 4], "#6e4326", 0.2),
      box([-3, 7, 6], [6, 3, 1], "#b07a48"),
      box([-1, 4, 6.3], [2, 2, 1], GOLD, -0.2),
      box([-5, -1, 4], [10, 3, 3], "#4f9a5c"),
    ]),
  ),
};

export const neckwear = {
  "winter-scarf": item(
    ["Winter Scarf", "common", "red white Seasonal Ice", "Knitted from the finest sheep."],
    onBody([box([-4.5, -0.2, -3], [9, 2, 6], stripes(RED, WHITE, "x"), 0.1)], {
      pivot: [2, 1.5, -3],
      animation: { type: "oscillate", axis: "z", amplitude: 5, speed: 0.4 },
      boxes: [box([-1.5, 0, -0.4], [3, 7, 1], stripes(RED, WHITE, "y"))],
    }),
  ),
  "bow-tie": item(
    ["Bow Tie", "common", "blue Cute", "Bow ties never went out."],
    onBody(extrude(art("bb....bb bbbddbbb bbbddbbb bb....bb", { b: "#4b8bf0", d: "#2a57b0" }), 0, -3.2)),
  ),
  "heart-amulet": item(
    ["Heart Amulet", "rare", "pink yellow Love Magic", "It beats. Try not to think about it."],
    onBody(extrude(art("g......g .g....g. ..g..g.. ...gg...", { g: GOLD }), 0, -2.9), {
      flags: GLOW,
      pivot: [0, 6, -2.8],
      animation: { type: "beat" },
      boxes: extrude(art("rr.rr rwrrr .rrr. ..r..", HEART.palette), -2.5, -0.5),
    }),
  ),
};

export const shoes = {
  "magma-boots": item(["Magma Boots", "epic", "black orange Fire", "The floor is lava. So are the boots."], {
    ...footwear(shoe(CHARCOAL, flicker, 4), { flags: GLOW, boxes: [slab(6.4, [4, 1, 4], flicker, 0.55)] }),
    frames: 8,
  }),
  "bunny-slippers": item(
    ["Bunny Slippers", "rare", "pink white Cute", "For a cosy day in the base."],
    footwear([
      ...shoe(WHITE, PINK, 1),
      box([-1.5, 8.5, -4.6], [3, 3, 2], WHITE),
      ...pair([0.4, 5.5, -3.8], [1, 3, 1], PINK),
      ...pair([0.4, 9.2, -4.8], [1, 1, 1], NIGHT),
    ]),
  ),
  "high-tops": item(
    ["High-Tops", "common", "red white", "Box fresh."],
    footwear([...shoe(RED, WHITE, 3), box([-1, 8, -2.8], [2, 2, 1], WHITE)]),
  ),
};

const NOTE = art("..nnn ..n.n ..n.. nnn.. nnn..", { n: CYAN });
const CONE = art(".ss. skks skks .ss.", { s: STEEL, k: NIGHT });

const woofer = (x: number): Shape => ({
  pivot: [x, 0.5, -2.2],
  animation: { type: "beat", amplitude: 0.35 },
  boxes: extrude(CONE, -2, -0.5),
});

const equaliser = RAINBOW.map((colour, bar): Shape => ({
  flags: GLOW,
  pivot: [bar - 3, -3, 0],
  animation: { type: "eq", phase: bar * 1.7 },
  boxes: [box([0, -5, -0.5], [1, 5, 1], colour)],
}));

const record: Shape = {
  pivot: [0, -2, 0],
  animation: { type: "music_spin", speed: 200 },
  boxes: [slab(-1, [6, 1, 6], CHARCOAL), slab(-1.3, [2, 1, 2], RED)],
};

/** Something that floats at the player's left shoulder and gives off notes. */
function speaker(boxes: Box[], ...children: Shape[]): Design {
  return {
    shapes: [{ pivot: [15, -3, 0], animation: { type: "bob", speed: 0.4 }, boxes, children }],
    particles: [{ art: NOTE, rate: 1.5, radius: 12, height: [-4, 4], velocity: [0, -0.012, 0], size: [2, 2.8] }],
  };
}

export const speakers = {
  boombox: item(
    ["Boombox", "epic", "red Tech", "Bring the party with you."],
    speaker([slab(-3, [11, 7, 4], RED), box([-1, -2, -2.3], [2, 1, 1], CYAN)], woofer(-3), woofer(3), ...equaliser),
  ),
  turntable: item(
    ["Turntable", "rare", "brown Tech", "It just sounds warmer."],
    speaker(
      [
        slab(-2, [8, 4, 8], LEATHER),
        box([3, -4, -2], [1, 1, 5], STEEL),
        box([3, -3, 2], [1, 1, 1], STEEL),
        box([-3, -1, -4.2], [6, 2, 1], "#d9b382"),
      ],
      record,
    ),
  ),
};
