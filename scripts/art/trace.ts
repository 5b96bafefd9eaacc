/** Follows a ray through the grid, cell by cell. */
import { BLOCKS, TEXELS, type Block } from "./blocks";
import { add, type Vec } from "./math";
import { cellIndex, inside, type World } from "./world";

export type Axis = 0 | 1 | 2;

export interface Hit {
  block: Block;
  cell: Vec;
  distance: number;
  /** The axis at right angles to the face that was hit. */
  axis: Axis;
}

const AXES: Axis[] = [0, 1, 2];
const BOX_INSETS = { post: [0.36, 0, 0.36], lantern: [0.2, 0.12, 0.2] } satisfies Record<string, Vec>;

function hitPlant(block: Block, cell: Vec, origin: Vec, direction: Vec): Hit | undefined {
  const local = add(origin, cell, -1);
  const rising = (local[2] - local[0]) / (direction[0] - direction[2]);
  const falling = (1 - local[0] - local[2]) / (direction[0] + direction[2]);
  for (const distance of [Math.min(rising, falling), Math.max(rising, falling)]) {
    const [u, v] = add(local, direction, distance);
    const onSheet = distance > 0.01 && u >= 0 && u < 1 && v >= 0 && v < 1;
    if (onSheet && block.covers?.(Math.floor(u * TEXELS), Math.floor(v * TEXELS)))
      return { block, cell, distance, axis: 2 };
  }
  return undefined;
}

function hitBox(block: Block, cell: Vec, origin: Vec, direction: Vec, inset: Vec): Hit | undefined {
  const hit: Hit = { block, cell, distance: -Infinity, axis: 0 };
  let exit = Infinity;
  for (const axis of AXES) {
    const low = (cell[axis] + inset[axis] - origin[axis]) / direction[axis];
    const high = (cell[axis] + 1 - inset[axis] - origin[axis]) / direction[axis];
    exit = Math.min(exit, Math.max(low, high));
    if (Math.min(low, high) <= hit.distance) continue;
    hit.distance = Math.min(low, high);
    hit.axis = axis;
  }
  return hit.distance > 0 && hit.distance < exit ? hit : undefined;
}

function hitInCell(block: Block, cell: Vec, origin: Vec, direction: Vec): Hit | undefined {
  if (block.shape === "plant") return hitPlant(block, cell, origin, direction);
  return hitBox(block, cell, origin, direction, block.shape === "cube" ? [0, 0, 0] : BOX_INSETS[block.shape]);
}

const toFirstBorder = (start: number, direction: number) =>
  Math.abs((Math.floor(start) + (direction > 0 ? 1 : 0) - start) / direction);

export function trace(world: World, origin: Vec, direction: Vec, range = Infinity): Hit | undefined {
  // Plain numbers instead of vectors: nearly all rendering time is spent in this loop.
  const dx = direction[0];
  const dy = direction[1];
  const dz = direction[2];
  let x = Math.floor(origin[0]) | 0;
  let y = Math.floor(origin[1]) | 0;
  let z = Math.floor(origin[2]) | 0;
  let nextX = toFirstBorder(origin[0], dx);
  let nextY = toFirstBorder(origin[1], dy);
  let nextZ = toFirstBorder(origin[2], dz);
  while (inside(x, y, z)) {
    const id = world.cells[cellIndex(x, y, z)]!;
    if (id !== 0) {
      const hit = hitInCell(BLOCKS[id]!, [x, y, z], origin, direction);
      if (hit) return hit;
    }
    if (nextX > range && nextY > range && nextZ > range) break;
    if (nextX < nextY && nextX < nextZ) {
      x += dx > 0 ? 1 : -1;
      nextX += Math.abs(1 / dx);
    } else if (nextY < nextZ) {
      y += dy > 0 ? 1 : -1;
      nextY += Math.abs(1 / dy);
    } else {
      z += dz > 0 ? 1 : -1;
      nextZ += Math.abs(1 / dz);
    }
  }
  return undefined;
}
