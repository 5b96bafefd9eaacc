/** The geometry of the night landscape. It follows from the seed alone. */

export const BACKDROP_WIDTH = 1600;
export const BACKDROP_HEIGHT = 900;

const STAR_COUNT = 110;
const STAR_FIELD_HEIGHT = 420;
const RIDGE_STEP = 16;
const DRIFT_DECAY = 0.86;

/** One side of a pine from its top down: the distance from the trunk in widths, and above the foot in heights. */
const PINE_SIDE = [
  [0.6, 0.62],
  [0.35, 0.62],
  [1, 0.25],
  [0.5, 0.25],
  [1.25, 0],
] as const;

type Random = () => number;

function mulberry32(seed: number): Random {
  let state = seed | 0;
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(state ^ (state >>> 15), state | 1);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  };
}

function star(random: Random) {
  return {
    cx: random() * BACKDROP_WIDTH,
    cy: random() * STAR_FIELD_HEIGHT,
    r: 0.3 + random() * 1.4,
    opacity: 0.25 + random() * 0.7,
  };
}

function ridge(random: Random, base: number, amplitude: number, roughness: number): string {
  let outline = `M0 ${BACKDROP_HEIGHT}`;
  let drift = 0;
  for (let x = 0; x <= BACKDROP_WIDTH; x += RIDGE_STEP) {
    drift = (drift + (random() - 0.5) * roughness) * DRIFT_DECAY;
    const y = base + Math.sin(x / 210 + base) * amplitude * 0.5 + drift * amplitude;
    outline += `L${x} ${y.toFixed(1)}`;
  }
  return `${outline}L${BACKDROP_WIDTH} ${BACKDROP_HEIGHT}Z`;
}

function pine(random: Random, base: number): string {
  const x = random() * BACKDROP_WIDTH;
  const height = 26 + random() * 46;
  const foot = base + random() * 30;
  const width = 0.28 * height;
  const point = (across: number, up: number) => `${(x + across * width).toFixed(1)} ${(foot - up * height).toFixed(1)}`;
  const right = PINE_SIDE.map(([across, up]) => point(across, up));
  const left = PINE_SIDE.map(([across, up]) => point(-across, up)).reverse();
  return `M${[point(0, 1), ...right, ...left].join("L")}Z`;
}

function treeRow(random: Random, base: number, count: number): string {
  return Array.from({ length: count }, () => pine(random, base)).join("");
}

/** The order of the members is the order in which they draw their random numbers. */
export function backdropOf(seed: number) {
  const random = mulberry32(seed);
  return {
    stars: Array.from({ length: STAR_COUNT }, () => star(random)),
    farRidge: ridge(random, 470, 70, 1.2),
    middleRidge: ridge(random, 560, 60, 1.6),
    nearRidge: ridge(random, 660, 40, 2),
    farTrees: treeRow(random, 690, 70),
    nearTrees: treeRow(random, 760, 40),
  };
}
