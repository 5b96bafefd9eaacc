import { add, colour, dot, hash, mix, noise, ramp, scale, unit, type Colour, type Vec } from "./math";
import type { Scene } from "./scene";

const DISC_RADIUS = 0.042;
const CLOUD_LAYERS = 6;
const AURORA = colour(0x4fffc4);

/** The colour of clear air in a direction, which is also the colour of the fog. */
export function airColour({ sky, sun }: Scene, direction: Vec): Colour {
  const nearSun = Math.max(0, dot(direction, sky.disc ?? sun.direction));
  const gradient = mix(sky.horizon, sky.zenith, ramp(-0.12, 0.46, direction[1]));
  return add(gradient, sky.halo, 0.4 * nearSun ** 10 + 0.8 * nearSun ** 120);
}

function onDisc(disc: Vec, direction: Vec): boolean {
  const across = dot(direction, unit([disc[2], 0, -disc[0]]));
  return dot(disc, direction) > 0 && Math.max(Math.abs(across), Math.abs(direction[1] - disc[1])) < DISC_RADIUS;
}

function withNightLights(air: Colour, [x, y, z]: Vec): Colour {
  const bearing = Math.atan2(x, z);
  const star = ramp(0.995, 1, hash(Math.floor(bearing * 380), Math.floor(y * 380))) ** 3;
  const fold = Math.floor(bearing * 70);
  const aboveHem = y - 0.25 - 0.05 * Math.sin(bearing * 5) - 0.05 * noise(bearing * 9, 0) + 0.02 * hash(fold, 1);
  const curtain = ramp(-0.06, 0.03, aboveHem) * Math.exp(-Math.max(0, aboveHem) * 16) * (0.4 + 0.3 * hash(fold, 0));
  return add(add(air, [star, star, star]), AURORA, curtain * 0.5);
}

/** Flat, blocky clouds: thin layers stacked into slabs, darkest underneath. */
function withClouds(air: Colour, clouds: Colour, [x, y, z]: Vec): Colour {
  for (let layer = 0; layer < CLOUD_LAYERS; layer++) {
    const distance = (5 + layer * 0.07) / y;
    if (noise(Math.floor(x * distance) / 2.6, Math.floor(z * distance) / 2.6, 12) < 0.7) continue;
    return mix(air, scale(clouds, layer === 0 ? 0.7 : 1.1), 0.8 * ramp(0.06, 0.24, y));
  }
  return air;
}

export function skyColour(scene: Scene, direction: Vec): Colour {
  const { disc, clouds, night, halo } = scene.sky;
  const air = airColour(scene, direction);
  if (disc && onDisc(disc, direction)) return add([1.8, 1.7, 1.5], halo, 3);
  if (night) return withNightLights(air, direction);
  return clouds && direction[1] > 0 ? withClouds(air, clouds, direction) : air;
}
