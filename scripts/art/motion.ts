/**
 * The frames of a seamless loop. They hold only what moves, on a clear ground: the pages lay them over the still,
 * which keeps them small and the picture sharp.
 */
import { PNG } from "pngjs";
import { fraction, hash, ramp } from "./math";
import type { Format, Renderer } from "./renderer";
import type { Particles } from "./scene";

export const FRAME_MS = 60;
const FRAME_COUNT = 64;
const GLINT_TRIES = 260;
const GLINT_HEX = 0xfff6e0;
/** Few levels of opacity compress far better than many. */
const OPACITY_STEP = 8;

interface Speck {
  x: number;
  y: number;
  width: number;
  height: number;
  hex: number;
  opacity: number;
}

function paint(frame: PNG, x: number, y: number, hex: number, opacity: number): void {
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return;
  const offset = (y * frame.width + x) * 4;
  const alpha = Math.floor((opacity * 255) / OPACITY_STEP) * OPACITY_STEP;
  if (alpha > frame.data[offset + 3]!) frame.data.set([hex >> 16, (hex >> 8) & 255, hex & 255, alpha], offset);
}

/** Draws a rectangle with soft edges, so that slow movement stays smooth, and a halo of the given radius. */
function draw(frame: PNG, speck: Speck, halo: number): void {
  const reach = Math.ceil(Math.max(speck.width, speck.height, halo));
  for (let y = Math.floor(speck.y) - reach; y <= speck.y + reach; y++) {
    for (let x = Math.floor(speck.x) - reach; x <= speck.x + reach; x++) {
      const across = ramp(0.6, -0.6, Math.abs(x - speck.x) - speck.width / 2);
      const down = ramp(0.6, -0.6, Math.abs(y - speck.y) - speck.height / 2);
      const glow = halo > 0 ? 0.28 * ramp(halo, 0, Math.hypot(x - speck.x, y - speck.y)) : 0;
      paint(frame, x, y, speck.hex, speck.opacity * Math.max(across * down, glow));
    }
  }
}

/** Every particle fades in, travels and fades out once per loop, each at its own moment. */
function drawParticles(frame: PNG, { hex, count, drift, glowing }: Particles, time: number): void {
  const { width, height } = frame;
  for (let particle = 0; particle < (count * width) / height; particle++) {
    const age = fraction(time + hash(particle, 1));
    const nearness = 0.4 + hash(particle, 2) ** 2;
    const travelled = (age - 0.5) * nearness * height;
    const sway = Math.sin(age * 7 + particle) * nearness * height * 0.014;
    const size = 1 + (nearness * height) / 130;
    const tumble = glowing ? 1 : 0.7 + 0.3 * Math.sin(age * 16 + particle);
    const x = hash(particle, 3) * width + drift[0] * travelled + sway;
    const y = hash(particle, 4) * height + drift[1] * travelled;
    const opacity = ramp(0, 0.2, age) * ramp(1, 0.75, age);
    draw(frame, { x, y, width: size, height: size * tumble, hex, opacity }, glowing ? size * 2.2 : 0);
  }
}

/** Places on water and lava that catch the light. */
function findGlints(renderer: Renderer, format: Format): { x: number; y: number }[] {
  return Array.from({ length: GLINT_TRIES }, (_, glint) => ({
    x: Math.floor(hash(glint, 5) * format.width),
    y: Math.floor(hash(glint, 6) * format.height),
  })).filter(({ x, y }) => {
    const hit = renderer.probe(format, x, y);
    return hit?.axis === 1 && (hit.block.mirror || (hit.block.glow ?? 0) > 1);
  });
}

export function loopFrames(renderer: Renderer, format: Format, particles: Particles): PNG[] {
  const glints = findGlints(renderer, format);
  return Array.from({ length: FRAME_COUNT }, (_, index) => {
    const time = index / FRAME_COUNT;
    const frame = new PNG({ width: format.width, height: format.height });
    for (const { x, y } of glints) {
      const age = fraction(time + hash(x, y));
      const shine = Math.sin(age * Math.PI) ** 4;
      draw(frame, { x: x + age * 6, y, width: 3 + shine * 8, height: 1, hex: GLINT_HEX, opacity: shine * 0.6 }, 0);
    }
    drawParticles(frame, particles, time);
    return frame;
  });
}
