import { seededRandom } from "./digest";
import { mix, Picture } from "./picture";

const WIDTH = 160;
const HEIGHT = 90;
const RIDGES = 4;

export const MOODS = {
  sunset: { zenith: "#35265e", horizon: "#ff9a52", sun: "#fff0c2", ground: "#1c1024" },
  meadow: { zenith: "#3f8fe0", horizon: "#cdeef2", sun: "#fffbe0", ground: "#17502f" },
  night: { zenith: "#0a0d2a", horizon: "#7a55c8", sun: "#ecebff", ground: "#0a0818" },
  frost: { zenith: "#123a58", horizon: "#9fe6e0", sun: "#ffffff", ground: "#0b2236" },
};

export type Mood = keyof typeof MOODS;

function paintPine(picture: Picture, x: number, foot: number, height: number, colour: ReturnType<typeof mix>) {
  for (let row = 0; row < height; row++) {
    const reach = row > height - 3 ? 0 : Math.floor(row / 4) + (row % 2);
    picture.fill(x - reach, foot - height + row, 2 * reach + 1, 1, colour);
  }
}

function paintRidge(picture: Picture, mood: Mood, nearness: number, random: () => number) {
  const colour = mix(MOODS[mood].horizon, MOODS[mood].ground, 0.3 + 0.7 * nearness);
  const phase = random() * 20;
  const step = nearness < 0.5 ? 2 : 4;
  for (let x = 0; x < WIDTH; x += step) {
    const swell = Math.sin(x / 19 + phase) + 0.5 * Math.sin(x / 7.3 + 2 * phase);
    const top = 2 * Math.round((47 + 33 * nearness + swell * (8 - 5 * nearness)) / 2);
    picture.fill(x, top, step, HEIGHT - top, colour);
    if (nearness > 0.5 && random() < 0.25)
      paintPine(picture, x + 2, top, Math.round(6 + 12 * random() * nearness), colour);
  }
}

/** A blocky 16:9 landscape that is always the same for one seed; without a mood, the seed picks one. */
export function drawScenery(seed: string, wantedMood?: Mood, scale = 4): Picture {
  const random = seededRandom(seed);
  const moods = Object.keys(MOODS) as Mood[];
  const mood = wantedMood ?? moods[Math.floor(random() * moods.length)] ?? "sunset";
  const { zenith, horizon, sun } = MOODS[mood];
  const [sunX, sunY] = [Math.round(30 + random() * 100), Math.round(18 + random() * 12)];
  const picture = new Picture(WIDTH, HEIGHT, (x, y) => {
    const glow = Math.max(0, 1 - Math.hypot(x - sunX, y - sunY) / 40) ** 2;
    return mix(mix(zenith, horizon, Math.min(1, y / 56)), sun, 0.5 * glow);
  });
  for (let star = 0; mood !== "meadow" && star < 40; star++) {
    const [x, y] = [Math.floor(random() * WIDTH), Math.floor(random() * 28)];
    picture.set(x, y, mix(picture.get(x, y), sun, random() * 0.8));
  }
  picture.fill(sunX - 5, sunY - 5, 10, 10, sun);
  for (let ridge = 0; ridge < RIDGES; ridge++) paintRidge(picture, mood, ridge / (RIDGES - 1), random);
  return picture.resized(WIDTH * scale, HEIGHT * scale);
}
