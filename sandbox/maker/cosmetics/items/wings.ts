import { type Colour, mix } from "../../../make/picture";
import { type Design, type Shape, sheet, type Texel } from "../studio/design";
import { CYAN, FIRE, GOLD, gradient, NIGHT, PALE_GOLD, spark, wave, WHITE } from "../studio/paints";
import { ECLIPSE, item } from "./item";

/** Paints the left wing: `u` runs from the shoulder to the tip. */
type Wing = (texel: Texel) => Colour | undefined;

function wings(paint: Wing, { speed = 0.5, ...options }: Partial<Design> & { speed?: number } = {}): Design {
  const side = (sign: 1 | -1): Shape => ({
    name: sign > 0 ? "left_wing" : "right_wing",
    bone: "body",
    pivot: [sign, 3, 2.4],
    rotation: [0, -26 * sign, 0],
    animation: { type: "flap", amplitude: 16 * sign, speed },
    boxes: [
      sheet([sign > 0 ? 0 : -18, -11, 0], 18, 22, (texel) => paint({ ...texel, u: sign > 0 ? texel.u : 1 - texel.u })),
    ],
  });
  return { detail: 2, shapes: [side(1), side(-1)], ...options };
}

/** The wing's upper edge, which climbs from the shoulder towards the tip. */
const leadingEdge = (u: number) => 0.48 - 0.46 * Math.sin(u * 1.85);

function feathered(colours: Colour[]): Wing {
  return ({ u, v, time }) => {
    const across = (u - 0.3 * v + 1) * 9;
    const length = 0.2 + 0.5 * Math.sin(Math.PI * u ** 1.15) ** 0.6 - 0.14 * Math.abs((across % 1) - 0.5);
    const down = (v - leadingEdge(u)) / length;
    if (down < 0 || down > 1) return undefined;
    const isSeam = down > 0.2 && (across % 1 < 0.2 || (down * 3) % 1 > 0.88);
    return mix(gradient(colours, down + 0.1 * wave(u - time)), NIGHT, isSeam ? 0.2 : 0);
  };
}

function webbed(bone: Colour, skin: Colour[]): Wing {
  return ({ u, v }) => {
    const finger = (u * 3.4) % 1;
    const down = v - leadingEdge(u);
    const length = 0.28 + 0.42 * Math.sin(Math.PI * u * 0.8) - 0.15 * Math.sin(Math.PI * finger);
    if (down < 0 || down > length) return undefined;
    return down < 0.06 || finger < 0.1 ? bone : gradient(skin, down / length);
  };
}

const butterfly: Wing = ({ u, v }) => {
  const upper = Math.hypot((u - 0.46) / 0.47, (v - 0.44 + 0.34 * u) / 0.23);
  const lower = Math.hypot((u - 0.33) / 0.34, (v - 0.58 - 0.36 * u) / 0.2);
  const distance = Math.min(upper, lower);
  if (distance > 1) return undefined;
  if (distance > 0.8) return wave(u * 7) * wave(v * 8) > 0.6 ? WHITE : "#232655";
  return gradient(["#d8fbff", CYAN, "#4b6bf0"], distance / 0.8);
};

export const wingPairs = {
  "corona-wings": item(
    ["Corona Wings", "legendary", "black yellow Space Fire", "Midnight feathers edged with a corona of light."],
    wings(feathered([PALE_GOLD, "#3a2a4a", NIGHT, "#8a3a22", GOLD, "#fff3b0"]), {
      frames: 12,
      fullbright: true,
      particles: [{ art: spark(GOLD), glow: true, rate: 5, radius: 13, height: [-4, 12] }],
    }),
    { collection: ECLIPSE, featured: true, isNew: true },
  ),
  "phoenix-wings": item(
    ["Phoenix Wings", "legendary", "red orange Fire Magic", "For those who always respawn."],
    wings(feathered(FIRE.slice(0, 4)), { frames: 12, fullbright: true }),
  ),
  "angel-wings": item(
    ["Angel Wings", "epic", "white Magic", "Never griefed anyone. Honest."],
    wings(feathered(["#ffffff", "#eef2ff", "#c2d0f5"])),
  ),
  "wyvern-wings": item(
    ["Wyvern Wings", "epic", "purple black Scary", "Leathery, and a little menacing."],
    wings(webbed("#3d3352", ["#5a2d91", "#b565f0"])),
  ),
  "butterfly-wings": item(
    ["Butterfly Wings", "rare", "blue cyan Nature Cute", "Float like one."],
    wings(butterfly, { speed: 0.9 }),
  ),
};
