import { BLOCKS, type Block } from "./blocks";
import type { Colour, Vec } from "./math";

/** The world reaches this far from the origin, where the subject of the picture stands. */
export const REACH = 176;
export const HEIGHT = 80;
const SIDE = REACH * 2;
export const CELLS = SIDE * SIDE * HEIGHT;

export const inside = (x: number, y: number, z: number) =>
  y >= 0 && y < HEIGHT && x >= -REACH && x < REACH && z >= -REACH && z < REACH;
export const cellIndex = (x: number, y: number, z: number) => ((x + REACH) * SIDE + z + REACH) * HEIGHT + y;

// The camera looks across the grid at an angle, so that two sides of every block show.
const YAW = Math.PI / 6;
const SIN = Math.sin(YAW);
const COS = Math.cos(YAW);

/** Turns "to the right, upwards, away from the camera" into grid coordinates. */
export const fromView = (right: number, up: number, away: number): Vec => [
  right * COS + away * SIN,
  up,
  away * COS - right * SIN,
];

/** A column of the world, by its place in the grid and as the camera sees it. */
export interface Column {
  x: number;
  z: number;
  right: number;
  away: number;
}

export class World {
  readonly cells = new Uint8Array(CELLS);
  readonly lamps: { at: Vec; light: Colour }[] = [];

  at(x: number, y: number, z: number): Block | undefined {
    return inside(x, y, z) ? BLOCKS[this.cells[cellIndex(x, y, z)]!] : undefined;
  }

  set([x, y, z]: Vec, block: Block | null): void {
    if (!inside(x, y, z)) return;
    this.cells[cellIndex(x, y, z)] = block?.id ?? 0;
    if (block?.lamp) this.lamps.push({ at: [x, y, z], light: block.lamp });
  }

  /** Fills the box between two corners, both included. A function may choose per cell, or skip it with undefined. */
  fill(from: Vec, to: Vec, block: Block | null | ((cell: Vec) => Block | undefined)): void {
    for (let x = from[0]; x <= to[0]; x++) {
      for (let z = from[2]; z <= to[2]; z++) {
        for (let y = from[1]; y <= to[1]; y++) {
          const chosen = typeof block === "function" ? block([x, y, z]) : block;
          if (chosen !== undefined) this.set([x, y, z], chosen);
        }
      }
    }
  }

  /** The free cell on top of the ground at a place in the view. */
  ground(right: number, away: number): Vec {
    const [x, , z] = fromView(right, 0, away).map(Math.round) as Vec;
    let y = 0;
    while (this.at(x, y, z)?.shape === "cube") y++;
    return [x, y, z];
  }

  eachColumn(visit: (column: Column) => void): void {
    for (let x = -REACH; x < REACH; x++) {
      for (let z = -REACH; z < REACH; z++) visit({ x, z, right: x * COS - z * SIN, away: x * SIN + z * COS });
    }
  }
}
