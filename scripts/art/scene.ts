import type { Colour, Vec } from "./math";
import type { World } from "./world";

export interface Sky {
  zenith: Colour;
  horizon: Colour;
  /** The colour that the air takes on around the sun. */
  halo: Colour;
  /** Where the square sun or moon is drawn. */
  disc?: Vec;
  clouds?: Colour;
  night?: boolean;
}

/** What drifts through the moving picture. */
export interface Particles {
  hex: number;
  /** How many there are in a square as high as the picture. */
  count: number;
  /** The way one travels during a loop, in picture heights to the right and downwards. */
  drift: [right: number, down: number];
  glowing: boolean;
}

/** A world with its light and weather. */
export interface Scene {
  build: (world: World) => void;
  eyeHeight: number;
  /** How far the view is shifted upwards, as a slope. */
  tilt: number;
  sky: Sky;
  sun: { direction: Vec; light: Colour };
  ambient: Colour;
  /** The distance at which the air hides about two thirds of what lies there. */
  visibility: number;
  /** How strongly sunlight shows in the air. */
  shafts?: number;
  particles: Particles;
}
