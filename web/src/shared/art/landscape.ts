/** The geometry of a drawn landscape. It follows from the family's name alone, so a family always looks the same. */

export const WIDTH = 120;
export const HEIGHT = 160;
export const SOIL_TOP = 128;

const STAR_COUNT = 18;
const PATCH_COUNT = 15;

function seedOf(family: string): number {
  return family.split("").reduce((seed, character) => (seed * 31 + character.charCodeAt(0)) % 9973, 0);
}

function randomSequence(seed: number): () => number {
  let state = seed;
  return () => {
    state = (state * 9301 + 49297) % 233280;
    return state / 233280;
  };
}

/** The outline of a stepped range of hills, as SVG path data. */
function ridge(seed: number, { base, height, step }: { base: number; height: number; step: number }): string {
  const next = randomSequence(seed);
  let y = base - next() * height;
  let outline = `M0 ${HEIGHT}`;
  for (let x = 0; x <= WIDTH; x += step) {
    if (next() > 0.45) {
      const moved = y + (next() - 0.5) * height * 0.8;
      y = Math.min(base + 2, Math.max(base - height, moved));
    }
    outline += `V${y.toFixed(1)}H${x + step}`;
  }
  return `${outline}V${HEIGHT}Z`;
}

export function landscapeOf(family: string) {
  const seed = seedOf(family);
  return {
    stars: Array.from({ length: STAR_COUNT }, (_, star) => ({
      x: (star * 37 + seed) % 118,
      y: (star * 23 + seed * 3) % 60,
      opacity: 0.5 + (star % 3) * 0.15,
    })),
    farRidge: ridge(seed + 1, { base: 92, height: 26, step: 6 }),
    nearRidge: ridge(seed + 7, { base: 112, height: 16, step: 8 }),
    patches: Array.from({ length: PATCH_COUNT }, (_, patch) => ({
      x: patch * 8,
      y: SOIL_TOP + ((patch * 5 + seed) % 3) * 6,
    })),
  };
}
