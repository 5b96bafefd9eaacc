/** Turns rendered light into a picture for the screen: bloom, vignette and a film-like curve. */
import { PNG } from "pngjs";
import { add, GAMMA, scale, type Colour } from "./math";
import type { Picture } from "./renderer";

const BLOOM_THRESHOLD = 0.7;
const BLOOM_STRENGTH = 0.55;
/** In picture heights. */
const BLOOM_RADIUS = 0.022;
const VIGNETTE = 0.75;
const EXPOSURE = 0.8;

/** Blurs every row and turns the picture over its diagonal, so that two calls blur both ways. */
function blurAndTurn({ width, height, pixels }: Picture, radius: number): Picture {
  const turned: Colour[] = [];
  for (let x = 0; x < width; x++) {
    for (let y = 0; y < height; y++) {
      let sum: Colour = [0, 0, 0];
      for (let near = Math.max(0, x - radius); near <= Math.min(width - 1, x + radius); near++) {
        sum = add(sum, pixels[y * width + near]!, radius + 1 - Math.abs(near - x));
      }
      turned.push(scale(sum, 1 / (radius + 1) ** 2));
    }
  }
  return { width: height, height: width, pixels: turned };
}

function bloomOf(picture: Picture): Colour[] {
  const radius = Math.round(picture.height * BLOOM_RADIUS * 2);
  const pixels = picture.pixels.map((pixel) => scale(pixel, Math.max(0, 1 - BLOOM_THRESHOLD / Math.max(...pixel))));
  return blurAndTurn(blurAndTurn({ ...picture, pixels }, radius), radius).pixels;
}

function toByte(light: number): number {
  const toned = (light * (2.5 * light + 0.1)) / (light * (2.4 * light + 0.7) + 0.16);
  return Math.round(255 * Math.min(1, toned) ** (1 / GAMMA));
}

export function develop(picture: Picture): PNG {
  const { width, height, pixels } = picture;
  const bloom = bloomOf(picture);
  const image = new PNG({ width, height });
  pixels.forEach((pixel, index) => {
    const offCentre = ((index % width) / width - 0.5) ** 2 + (index / width / height - 0.5) ** 2;
    const light = scale(add(pixel, bloom[index]!, BLOOM_STRENGTH), EXPOSURE * (1 - VIGNETTE * offCentre));
    image.data.set([...light.map(toByte), 255], index * 4);
  });
  return image;
}
