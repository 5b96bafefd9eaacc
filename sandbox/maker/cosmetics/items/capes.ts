import { type Colour, mix } from "../../../make/picture";
import { type Art, artPixel, artWidth, box, type Design, type Texel } from "../studio/design";
import {
  band,
  CHARCOAL,
  eclipse,
  FIRE,
  GOLD,
  gradient,
  HEART,
  NIGHT,
  noise,
  PALE_GOLD,
  RAINBOW,
  shaded,
  STAR,
  wave,
  WHITE,
} from "../studio/paints";
import { ECLIPSE, item } from "./item";

type Cloth = (texel: Texel) => Colour | undefined;

const ANIMATED = 16;

/** The cloth is 20 by 32 texture pixels, with a hem in the lining's colour. */
function cape(lining: Colour, cloth: Cloth, frames?: number): Design {
  const surface = (texel: Texel) => {
    const isHem = texel.face !== "front" || texel.x === 0 || texel.x === 19 || texel.y === 31;
    return shaded(isHem ? lining : (cloth(texel) ?? lining), texel);
  };
  return {
    detail: 2,
    frames,
    shapes: [{ cape: true, pivot: [0, 0, 2.2], boxes: [box([-5, 0, -1], [10, 16, 1], surface)] }],
  };
}

/** The art at twice its size, in the upper middle of the cloth. */
function emblem(picture: Art, { x, y }: Texel): Colour | undefined {
  return artPixel(picture, Math.floor((x - 10 + artWidth(picture)) / 2), Math.floor((y - 8) / 2));
}

function starry(sky: Colour, { x, y, time }: Texel): Colour {
  return noise(x, y) > 0.955 ? mix(sky, WHITE, 0.65 + 0.35 * wave(time + noise(y, x))) : sky;
}

const founder: Cloth = ({ x, y }) => {
  const diamond = Math.abs(x - 9.5) + Math.abs(y - 12.5);
  const chevron = (y + Math.abs(x - 9.5)) / 2;
  const isGold = diamond < 2.5 || (diamond > 4.5 && diamond < 7.5) || (chevron > 14.5 && chevron < 15.5);
  return isGold ? gradient([PALE_GOLD, GOLD], y / 14) : CHARCOAL;
};

const peaks: Cloth = ({ x, y, v }) => {
  if (y > 24 + 2 * wave(x / 14)) return "#2b2350";
  if (y > 15 + Math.min(Math.abs(x - 5), Math.abs(x - 15) + 3)) return "#5b3f86";
  return Math.hypot(x - 12, y - 13) < 4.5 ? PALE_GOLD : gradient(["#5b4bc4", "#f472b6", "#ffb056"], v * 1.6);
};

const tide: Cloth = ({ u, v, time }) => {
  const depth = v * 4 + 0.16 * wave(u * 1.5 + time);
  return depth % 1 > 0.86
    ? "#dffaff"
    : gradient(["#56dbe8", "#2585d8", "#173a8a"], Math.floor(depth) / 4 + (depth % 1) / 6);
};

const flames: Cloth = ({ u, v, time }) =>
  gradient(FIRE, (1 - v) * 1.25 + 0.13 * wave(u * 2.5 + time) + 0.09 * wave(u * 4 + v * 2 + 2 * time));

const aurora: Cloth = (texel) => {
  const curtain = texel.v + 0.1 * wave(texel.u + texel.time);
  return starry(gradient(["#12143a", "#6b3fc9", "#35e0a8", "#14506a", "#12143a"], curtain * 1.1), texel);
};

const blossom: Cloth = ({ x, y, v }) => {
  if (Math.abs(x - 9 - 4 * wave(y / 30)) < 1.2 - 0.7 * (1 - v) && y > 5) return "#6b4032";
  const inCrown = Math.hypot(x - 10, (y - 9) * 1.2) < 7 + 3 * noise(x, y);
  return inCrown || noise(y, x) > 0.96 ? mix("#f06fae", "#ffd1e6", noise(x + 3, y)) : mix("#fff4f8", "#cfeee0", v);
};

const eclipsed: Cloth = (texel) =>
  eclipse((texel.x - 9.5) / 4.6, (texel.y - 11.5) / 4.6, texel.time) ??
  starry(mix(NIGHT, "#57261f", texel.v ** 2), texel);

export const capes = {
  "eclipse-cape": item(
    ["Eclipse Cape", "legendary", "black orange Space", "The sun, at the moment it goes out."],
    cape(GOLD, eclipsed, ANIMATED),
    { collection: ECLIPSE, isNew: true },
  ),
  "aurora-cape": item(
    ["Aurora", "epic", "green purple Space Ice", "Northern lights that follow you south."],
    cape("#2c2a6b", aurora, ANIMATED),
    { featured: true },
  ),
  "inferno-cape": item(
    ["Inferno", "epic", "red orange Fire", "Fire Resistance not included."],
    cape("#5c1616", flames, ANIMATED),
  ),
  "tide-cape": item(
    ["High Tide", "rare", "blue cyan Ocean", "Wave after wave after wave."],
    cape("#173a8a", tide, ANIMATED),
    { salePercent: 20 },
  ),
  "blossom-cape": item(
    ["Cherry Blossom", "rare", "pink white Nature Cute", "Spring, all year round."],
    cape("#e77fb0", blossom),
  ),
  "dusk-cape": item(
    ["Dusk Peaks", "common", "purple orange Nature", "The view from the top of the world."],
    cape("#3b2d6b", peaks),
  ),
  "sweetheart-cape": item(
    ["Sweetheart", "common", "pink Love Cute", "Wear it on your back, not your sleeve."],
    cape("#d9467a", (texel) => emblem(HEART, texel) ?? ((texel.x + texel.y) % 8 < 4 ? "#fff0f5" : "#ffdce9")),
  ),
  "rainbow-cape": item(
    ["Rainbow", "common", "red yellow green blue Flags", "Six stripes, worn with pride."],
    cape(WHITE, ({ v }) => band(RAINBOW, v)),
  ),
  "plus-cape": item(
    ["Orvel+ Star", "epic", "purple yellow Royal", "For those who keep the lights on."],
    cape(GOLD, (texel) => emblem(STAR, texel) ?? mix("#7a4be0", "#2c1a66", texel.v)),
    { plusOnly: true },
  ),
  "founder-cape": item(["Founder", "legendary", "black yellow Royal", "You were here first."], cape(GOLD, founder), {
    exclusive: true,
    source: "PARTNER",
  }),
};
