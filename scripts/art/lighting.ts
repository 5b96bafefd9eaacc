import { add, dot, fraction, mix, multiply, scale, unit, type Colour, type Vec } from "./math";
import type { Scene } from "./scene";
import { trace, type Axis } from "./trace";
import { cellIndex, CELLS, inside, type World } from "./world";

const GATHER_RAYS = 40;
const GATHER_RANGE = 14;
const LAMP_RANGE = 16;
const BOUNCE = 0.9;
const GOLDEN_ANGLE = Math.PI * (3 - Math.sqrt(5));
const DARK: Colour = [0, 0, 0];
const UNKNOWN = 0;
const SUNLIT = 1;
const SHADED = 2;

/** Directions spread evenly over a sphere. */
const DIRECTIONS = Array.from({ length: GATHER_RAYS }, (_, ray): Vec => {
  const y = 1 - (2 * ray + 1) / GATHER_RAYS;
  const radius = Math.sqrt(1 - y * y);
  return [radius * Math.cos(ray * GOLDEN_ANGLE + 1), y, radius * Math.sin(ray * GOLDEN_ANGLE + 1)];
});

const centre = (cell: Vec) => add(cell, [0.5, 0.5, 0.5]);
const cellOf = ([x, y, z]: Vec): Vec => [Math.floor(x), Math.floor(y), Math.floor(z)];

/** The soft light in each cell of air, worked out when it is first asked for. */
export class Lighting {
  private readonly softLight = new Map<number, Colour>();
  private readonly sunlight = new Uint8Array(CELLS);

  constructor(
    private readonly world: World,
    private readonly scene: Scene,
  ) {}

  /** Blends the four cells in front of a face. Solid cells count as dark, which shades the corners. */
  onFace(point: Vec, axis: Axis): Colour {
    const across = ((axis + 1) % 3) as Axis;
    const along = ((axis + 2) % 3) as Axis;
    const corner: Vec = [...point];
    corner[across] -= 0.5;
    corner[along] -= 0.5;
    const cell = cellOf(corner);
    const near = this.blendAlong(cell, across, fraction(corner[across]));
    cell[along]++;
    return mix(near, this.blendAlong(cell, across, fraction(corner[across])), fraction(corner[along]));
  }

  inCell(cell: Vec): Colour {
    const [x, y, z] = cell;
    if (!inside(x, y, z)) return this.scene.ambient;
    const index = cellIndex(x, y, z);
    let light = this.softLight.get(index);
    if (!light) {
      light = this.world.at(x, y, z)?.shape === "cube" ? DARK : add(this.gather(cell), this.fromLamps(cell));
      this.softLight.set(index, light);
    }
    return light;
  }

  isSunlit(point: Vec): boolean {
    const cell = cellOf(point);
    if (!inside(cell[0], cell[1], cell[2])) return true;
    const index = cellIndex(cell[0], cell[1], cell[2]);
    if (this.sunlight[index] === UNKNOWN) {
      this.sunlight[index] = trace(this.world, centre(cell), this.scene.sun.direction) ? SHADED : SUNLIT;
    }
    return this.sunlight[index] === SUNLIT;
  }

  private blendAlong(cell: Vec, axis: Axis, share: number): Colour {
    const neighbour: Vec = [cell[0], cell[1], cell[2]];
    neighbour[axis]++;
    return mix(this.inCell(cell), this.inCell(neighbour), share);
  }

  /** Light from the open air, from glowing blocks and from one bounce. */
  private gather(cell: Vec): Colour {
    const { ambient } = this.scene;
    let sum = DARK;
    for (const direction of DIRECTIONS) {
      const block = trace(this.world, centre(cell), direction, GATHER_RANGE)?.block;
      if (block) {
        const surface = block.texture({ u: 3, v: 3, top: direction[1] < 0, grain: 0.5 });
        sum = add(sum, multiply(surface, ambient), BOUNCE);
        if (block.glow && !block.lamp) sum = add(sum, surface, block.glow);
      } else {
        sum = add(sum, ambient);
      }
    }
    return scale(sum, 2 / GATHER_RAYS);
  }

  private fromLamps(cell: Vec): Colour {
    let sum = DARK;
    for (const { at, light } of this.world.lamps) {
      const offset = add(at, cell, -1);
      const distance = Math.sqrt(dot(offset, offset));
      if (distance > LAMP_RANGE) continue;
      const obstacle = trace(this.world, centre(cell), unit(add(offset, [0.01, 0.02, 0.03])), distance);
      const share = obstacle && !obstacle.block.lamp ? 0.2 : 1;
      sum = add(sum, light, (share * (1 - distance / LAMP_RANGE)) / (2 + distance * distance));
    }
    return sum;
  }
}
