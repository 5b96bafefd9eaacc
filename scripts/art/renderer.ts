import { TEXELS } from "./blocks";
import { Lighting } from "./lighting";
import { add, dot, fraction, hash, mix, multiply, noise, scale, unit, type Colour, type Vec } from "./math";
import type { Scene } from "./scene";
import { airColour, skyColour } from "./sky";
import { trace, type Hit } from "./trace";
import { fromView, World } from "./world";

const CAMERA_DISTANCE = 46;
const SHADOW_SOFTNESS = 0.04;
const SHAFT_STEPS = 40;
const SHAFT_RANGE = 70;
const SURFACE_GAP = 0.002;

/** Where in a pixel its rays pass: a rotated grid, which smooths upright edges best. */
const SAMPLES = [
  [0.375, 0.125],
  [0.875, 0.375],
  [0.625, 0.875],
  [0.125, 0.625],
] as const;

export interface Format {
  width: number;
  height: number;
  /** The slope from the middle of the picture to its top edge. */
  field: number;
}

export interface Picture {
  width: number;
  height: number;
  pixels: Colour[];
}

function surfaceColour({ block, cell, axis }: Hit, point: Vec): Colour {
  const u = Math.floor(fraction(point[axis === 0 ? 2 : 0]) * TEXELS);
  const v = Math.floor(fraction(point[axis === 1 ? 2 : 1]) * TEXELS);
  const variant = hash(cell[0], cell[1], cell[2]);
  const texel = block.texture({ u, v, top: axis === 1, grain: hash(u, v, variant * 64) });
  return scale(texel, 0.88 + variant * 0.24);
}

export class Renderer {
  private readonly world = new World();
  private readonly lighting: Lighting;
  private draws = 0;

  constructor(private readonly scene: Scene) {
    scene.build(this.world);
    this.lighting = new Lighting(this.world, scene);
  }

  render(format: Format): Picture {
    const { width, height } = format;
    const pixels: Colour[] = [];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        let sum: Colour = [0, 0, 0];
        for (const offset of SAMPLES)
          sum = add(sum, this.follow(this.eye, this.through(format, x + offset[0], y + offset[1])));
        pixels.push(scale(sum, 1 / SAMPLES.length));
      }
    }
    return { width, height, pixels };
  }

  /** What a pixel shows first. */
  probe(format: Format, x: number, y: number): Hit | undefined {
    return trace(this.world, this.eye, this.through(format, x, y));
  }

  private get eye(): Vec {
    return fromView(0, this.scene.eyeHeight, -CAMERA_DISTANCE);
  }

  private through({ width, height, field }: Format, x: number, y: number): Vec {
    const slopePerPixel = (2 * field) / height;
    return unit(fromView((x - width / 2) * slopePerPixel, (height / 2 - y) * slopePerPixel + this.scene.tilt, 1));
  }

  private random(): number {
    return hash(this.draws++, 0);
  }

  private follow(origin: Vec, direction: Vec): Colour {
    const { scene } = this;
    const hit = trace(this.world, origin, direction);
    const shafts = this.sunInAir(origin, direction, hit?.distance ?? Infinity);
    if (!hit) return add(skyColour(scene, direction), scene.sun.light, shafts);
    const fog = 1 - Math.exp(-((hit.distance / scene.visibility) ** 2));
    const seen = mix(this.shade(hit, origin, direction), airColour(scene, direction), fog);
    return add(seen, scene.sun.light, shafts);
  }

  private sunInAir(origin: Vec, direction: Vec, distance: number): number {
    if (!this.scene.shafts) return 0;
    const step = Math.min(distance, SHAFT_RANGE) / SHAFT_STEPS;
    const start = this.random();
    let litLength = 0;
    for (let index = 0; index < SHAFT_STEPS; index++) {
      if (this.lighting.isSunlit(add(origin, direction, (index + start) * step))) litLength += step;
    }
    return litLength * this.scene.shafts;
  }

  private shade(hit: Hit, origin: Vec, direction: Vec): Colour {
    const { block, axis } = hit;
    const normal: Vec = [0, 0, 0];
    normal[axis] = -Math.sign(direction[axis]);
    const point = add(add(origin, direction, hit.distance), normal, SURFACE_GAP);
    const softLight = block.shape === "cube" ? this.lighting.onFace(point, axis) : this.lighting.inCell(hit.cell);
    const facing = block.shape === "plant" ? 0.6 : dot(normal, this.scene.sun.direction);
    const light = add(scale(softLight, axis === 0 ? 0.75 : 1), this.scene.sun.light, this.sunShare(point, facing));
    const surface = surfaceColour(hit, point);
    const lit = block.lamp ? scale(surface, block.glow ?? 1) : add(multiply(surface, light), surface, block.glow ?? 0);
    return block.mirror && normal[1] > 0 ? this.withReflection(lit, point, direction) : lit;
  }

  private sunShare(point: Vec, facing: number): number {
    if (facing <= 0) return 0;
    const jitter: Vec = [this.random() - 0.5, this.random() - 0.5, this.random() - 0.5];
    return trace(this.world, point, add(this.scene.sun.direction, jitter, SHADOW_SOFTNESS)) ? 0 : facing;
  }

  private withReflection(surface: Colour, point: Vec, [x, y, z]: Vec): Colour {
    const ripple = noise(point[0] * 1.1, point[2] * 2.2) - 0.5;
    const reflected = unit([x + ripple * 0.015, -y * (1 + ripple * 0.35), z]);
    return mix(surface, this.follow(point, reflected), 0.15 + 0.8 * (1 + y) ** 2.5);
  }
}
