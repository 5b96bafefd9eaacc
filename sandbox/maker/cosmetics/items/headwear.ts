import { type Colour } from "../../../make/picture";
import {
  art,
  type Art,
  box,
  type Box,
  type Design,
  extrude,
  GLOW,
  hoop,
  pair,
  type Shape,
  sheet,
  slab,
  type Texel,
} from "../studio/design";
import { band, CHARCOAL, CYAN, eclipse, GOLD, NIGHT, noise, PINK, RED, shaded, WHITE } from "../studio/paints";
import { ECLIPSE, item } from "./item";

const onHead = (boxes: Box[], ...children: Shape[]): Design => ({ shapes: [{ bone: "head", boxes, children }] });

/** Pixel art on the face, held by a strap. */
function mask(picture: Art, top: number, strap: Colour, flags?: string[]): Design {
  return onHead(hoop(-5, 10, 1, strap).slice(1), { flags, boxes: extrude(picture, top, -5.6) });
}

function crown(metal: Colour, gem: Colour): Box[] {
  const points = [-5, 4].flatMap((z) => [...pair([-5, -12, z], [1, 2, 1], metal), box([-1, -13, z], [2, 3, 1], metal)]);
  const gems = [box([-1, -10, -5.5], [2, 2, 1], gem, -0.2), ...pair([-5.5, -10, -1], [1, 2, 2], gem)];
  return [...hoop(-10, 10, 3, metal), ...points, ...pair([-5, -13, -1], [1, 3, 2], metal), ...gems];
}

/** Low in front, so that it does not hide the sun above it. */
const circlet = [
  ...hoop(-9, 10, 2, "#54467a"),
  ...hoop(-7, 10, 1, GOLD),
  ...pair([4, -11, -5], [1, 2, 1], GOLD),
  ...pair([4, -12, 4], [1, 3, 1], GOLD),
];

const eclipsedSun: Shape = {
  flags: GLOW,
  pivot: [0, -13, -1],
  animation: { type: "bob", amplitude: 0.5, speed: 0.4 },
  boxes: [sheet([-4, -4, 0], 8, 8, ({ u, v, time }) => eclipse((u - 0.5) * 3.4, (v - 0.5) * 3.4, time))],
};

const WIZARD_BLUE = "#4a4bc0";
const wizardTip: Shape = {
  pivot: [0, -12, 0],
  rotation: [-14, 0, 8],
  boxes: [slab(-3, [4, 4, 4], WIZARD_BLUE), slab(-5, [2, 2, 2], WIZARD_BLUE), slab(-6, [1, 1, 1], GOLD, 0.2)],
};

const propeller: Shape = {
  pivot: [0, -13, 0],
  animation: { type: "spin", speed: 540 },
  boxes: [
    box([-6, 0, -1], [5, 1, 2], RED, -0.2),
    box([1, 0, -1], [5, 1, 2], "#4b8bf0", -0.2),
    slab(0, [2, 1, 2], GOLD),
  ],
};

function spotted(texel: Texel) {
  const isSpot = noise(Math.floor(texel.x / 2), Math.floor(texel.y / 2) + texel.face.length) > 0.74;
  return shaded(isSpot ? WHITE : RED, texel);
}

export const hats = {
  "eclipse-crown": item(
    ["Eclipse Crown", "legendary", "black yellow Royal Space", "A crown under an eclipsed sun."],
    { ...onHead(circlet, eclipsedSun), frames: 12, detail: 3 },
    { collection: ECLIPSE, featured: true, isNew: true },
  ),
  "royal-crown": item(
    ["Royal Crown", "epic", "yellow red Royal", "Heavy is the head."],
    onHead([...crown("#ffc533", RED), slab(-11, [8, 3, 8], "#a3243a", -0.1)]),
  ),
  halo: item(
    ["Halo", "rare", "yellow Magic", "Proof of good behaviour."],
    onHead([], {
      flags: GLOW,
      pivot: [0, -12, 0],
      animation: { type: "bob", amplitude: 0.5, speed: 0.5 },
      boxes: hoop(0, 8, 1, "#ffe27a"),
    }),
  ),
  "wizard-hat": item(
    ["Wizard Hat", "epic", "blue purple Magic", "Comes with thirty levels of confidence."],
    onHead(
      [slab(-8.6, [14, 1, 14], WIZARD_BLUE), slab(-9.6, [9, 1, 9], GOLD), slab(-12.6, [7, 3, 7], WIZARD_BLUE)],
      wizardTip,
    ),
  ),
  "propeller-cap": item(
    ["Propeller Cap", "rare", "red blue yellow Cute", "Does not count as flying."],
    onHead(
      [
        slab(-10, [10, 3, 10], (texel) => shaded(band([RED, GOLD, "#4b8bf0"], texel.u) ?? RED, texel)),
        box([-4, -8, -9], [8, 1, 4], "#46c46e"),
        slab(-12.5, [1, 3, 1], WHITE),
      ],
      propeller,
    ),
  ),
  "top-hat": item(
    ["Top Hat", "common", "black red Royal", "Formal wear for the mines."],
    onHead([slab(-9, [12, 1, 12], CHARCOAL), slab(-11, [8, 2, 8], RED), slab(-16, [8, 5, 8], CHARCOAL)]),
  ),
  "mushroom-cap": item(
    ["Mushroom Cap", "common", "red white Nature Cute", "Freshly picked."],
    onHead([slab(-8, [12, 1, 12], "#ecd9b8"), slab(-11, [14, 3, 14], spotted), slab(-13, [10, 2, 10], spotted)]),
  ),
};

export const masks = {
  "fox-mask": item(
    ["Fox Spirit", "epic", "white red Magic", "Worn at festivals, and at heists."],
    mask(
      art(
        "w........w wr......rw wrw....wrw wwwwrrwwww wwwwwwwwww wrrwwwwrrw wwkkwwkkww rwwwwwwwwr .rwwkkwwr. ..wwwwww..",
        { w: WHITE, r: RED, k: NIGHT },
      ),
      -10,
      RED,
    ),
    { isNew: true },
  ),
  "neon-visor": item(
    ["Neon Visor", "rare", "cyan pink Tech", "See the world at 240 frames a second."],
    mask(
      art("kkkkkkkkkk kcwccbbppk kccbbppppk .kkk..kkk.", { k: CHARCOAL, c: CYAN, w: WHITE, b: "#8f8cf5", p: PINK }),
      -5.5,
      CHARCOAL,
      GLOW,
    ),
  ),
  "pixel-shades": item(
    ["Pixel Shades", "common", "black", "Deal with it."],
    mask(art("kkkkkkkkkk kwkk..kwkk .kwk..kkw.", { k: CHARCOAL, w: WHITE }), -5, CHARCOAL),
  ),
  "skull-mask": item(
    ["Skull Mask", "rare", "white Scary Seasonal", "Blend in after dark."],
    mask(
      art(".bbbbbb. bbbbbbbb bbbbbbbb bkkbbkkb bkgbbgkb bbbkkbbb .bbbbbb. .b.bb.b.", {
        b: "#e8e2d0",
        k: NIGHT,
        g: "#6dff8a",
      }),
      -8,
      CHARCOAL,
    ),
  ),
};
