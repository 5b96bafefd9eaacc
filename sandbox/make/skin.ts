import { seededRandom } from "./digest";
import { mix, Picture, type Colour } from "./picture";

const SKIN_TONES = ["#f6d2b3", "#eebb94", "#d9a070", "#b57a4c", "#8a5635", "#fadcc6"];
const HAIR = ["#2e2019", "#5b3820", "#b5542a", "#e3b653", "#20232e", "#d9d6de", "#7a4bb0"];
const EYES = ["#3b6fc4", "#3f8f55", "#5b3820", "#7a52b8"];
const JACKETS = ["#e8912a", "#2f8f9d", "#c8443f", "#5b5fc7", "#3f9a5c", "#d1608f", "#39455e"];
const TROUSERS = ["#2b3550", "#33323a", "#4a3a2c", "#39506b"];

// h hair, s skin, d shaded skin, w white, e eye, m mouth, j jacket, k dark jacket, t trousers, b boots and belt
const FACES = [
  ["hhhhhhhh", "hhhhhhhh", "hhhssshh", "hssssssh", "swessews", "sssddsss", "sssmmsss", "ssssssss"],
  ["hhhhhhhh", "hhhhhhhh", "hhhhhssh", "hhsssssh", "hwessewh", "hwessewh", "hssssssh", "hssmmssh"],
  ["hhhhhhhh", "hhhhhhhh", "hshhshsh", "ssssssss", "swessews", "ssssssss", "ssmmmmss", "ssssssss"],
];
const CHEST = ["jkwsswkj", "jkwwwwkj", ...Array<string>(8).fill("jjkwwkjj"), "kkkwwkkk", "bbbddbbb"];

/** One letter for each row of a part's four sides, from the top. */
const BANDS = { head: "hhhhhhss", body: "jjjjjjjjjjkb", arm: "jjjjjjjjksss", leg: "tttttttttbbw" };

type Part = { at: [left: number, top: number]; width: number; depth: number; bands: string; front?: string[] };

function partsWith(face: string[]): Part[] {
  const limb = { width: 4, depth: 4 };
  return [
    { at: [0, 0], width: 8, depth: 8, bands: BANDS.head, front: face },
    { at: [16, 16], width: 8, depth: 4, bands: BANDS.body, front: CHEST },
    { at: [40, 16], ...limb, bands: BANDS.arm },
    { at: [32, 48], ...limb, bands: BANDS.arm },
    { at: [0, 16], ...limb, bands: BANDS.leg },
    { at: [16, 48], ...limb, bands: BANDS.leg },
  ];
}

function paintPart(skin: Picture, part: Part, colourOf: (letter?: string) => Colour) {
  const { width, depth, bands, front } = part;
  const [left, top] = part.at;
  skin.fill(left + depth, top, width, depth, () => colourOf(bands[0]));
  skin.fill(left + depth + width, top, width, depth, () => colourOf(bands.at(-1)));
  skin.fill(left, top + depth, 2 * (width + depth), bands.length, (_x, y) => colourOf(bands[y]));
  if (front) skin.fill(left + depth, top + depth, width, bands.length, (x, y) => colourOf(front[y]?.[x]));
}

/** A 64 by 64 player skin that is always the same for one seed. */
export function drawSkin(seed: string): Picture {
  const random = seededRandom(seed);
  const pick = <Item>(items: Item[]) => items[Math.floor(random() * items.length)] as Item;
  const [tone, jacket] = [pick(SKIN_TONES), pick(JACKETS)];
  const palette: Record<string, Colour> = {
    s: tone,
    d: mix(tone, "#6b3a22", 0.2),
    m: mix(tone, "#8c2f2f", 0.5),
    h: pick(HAIR),
    e: pick(EYES),
    w: "#f4f1ea",
    j: jacket,
    k: mix(jacket, "#000000", 0.28),
    t: pick(TROUSERS),
    b: "#2a211c",
  };
  const speckled = (letter = "s") => mix(palette[letter] ?? tone, "#000000", random() * (letter === "h" ? 0.2 : 0.07));
  const skin = new Picture(64, 64);
  for (const part of partsWith(pick(FACES))) paintPart(skin, part, speckled);
  return skin;
}

/** A skin's face under its hat layer. */
export function headOf(skin: Picture, size: number): Picture {
  const head = new Picture(8, 8, (x, y) => {
    const hat = skin.get(40 + x, 8 + y);
    return hat[3] === 255 ? hat : skin.get(8 + x, 8 + y);
  });
  return head.resized(size, size);
}
