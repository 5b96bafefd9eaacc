/** Cosmetics are designed as painted boxes; `assemble` lays out their texture and writes the model document. */
import type { Emitter, ModelDocument, ModelPart, Triple } from "../../../../web/src/shared/stage/cosmetics/document";
import type { Colour } from "../../../make/picture";

export type { Triple };
export type Face = "top" | "bottom" | "right" | "front" | "left" | "back";

/** One texture pixel of a face. `u` and `v` run from 0 to 1 across it, and `time` from 0 to 1 over the frames. */
export interface Texel {
  face: Face;
  x: number;
  y: number;
  u: number;
  v: number;
  time: number;
}

/** A plain colour is shaded like a block; a function paints as it likes, and nothing stays see-through. */
export type Surface = Colour | ((texel: Texel) => Colour | undefined);

export interface Box {
  origin: Triple;
  /** Whole numbers, since a pixel of size is a pixel of texture. */
  size: Triple;
  surface: Surface;
  inflate?: number;
}

export interface Shape extends Partial<Omit<ModelPart, "cubes" | "children">> {
  boxes?: Box[];
  children?: Shape[];
}

/** Pixel art: each character of the rows is a key of the palette; any other is empty. */
export interface Art {
  rows: string[];
  palette: Record<string, Colour>;
}

export interface Design extends Pick<ModelDocument, "fullbright" | "orbital"> {
  shapes: Shape[];
  frames?: number;
  /** Texture pixels to a unit of length. */
  detail?: number;
  particles?: (Omit<Emitter, "uv"> & { art: Art })[];
}

export const GLOW = ["glow"];

export function box(origin: Triple, size: Triple, surface: Surface, inflate?: number): Box {
  return { origin, size, surface, inflate };
}

/** A box centred on the vertical axis, reaching down from `top`. */
export function slab(top: number, size: Triple, surface: Surface, inflate?: number): Box {
  return box([-size[0] / 2, top, -size[2] / 2], size, surface, inflate);
}

/** A box and its twin on the player's other side. */
export function pair([x, y, z]: Triple, size: Triple, surface: Surface): Box[] {
  return [box([x, y, z], size, surface), box([-x - size[0], y, z], size, surface)];
}

/** Four walls around the vertical axis. */
export function hoop(top: number, width: number, height: number, surface: Surface): Box[] {
  const edge = width / 2;
  const walls = [-edge, edge - 1].map((z) => box([-edge, top, z], [width, height, 1], surface));
  return [...walls, ...pair([-edge, top, 1 - edge], [1, height, width - 2], surface)];
}

export function art(rows: string, palette: Art["palette"]): Art {
  return { rows: rows.split(" "), palette };
}

export function artWidth({ rows }: Art): number {
  return Math.max(...rows.map((row) => row.length));
}

export function artPixel({ rows, palette }: Art, x: number, y: number): Colour | undefined {
  return palette[rows[y]?.[x] ?? ""];
}

/** Gives pixel art thickness, centred sideways, with its top row at `top` and its front at `front`. */
export function extrude(picture: Art, top: number, front: number, depth = 1): Box[] {
  const left = -artWidth(picture) / 2;
  return picture.rows.flatMap((row, y) =>
    Array.from(row.matchAll(/(.)\1*/g)).flatMap(({ 0: run, index: x }) => {
      const colour = artPixel(picture, x, y);
      return colour ? [box([left + x, top + y, front], [run.length, 1, depth], colour)] : [];
    }),
  );
}

/** A sheet without thickness. Only its front is painted, which shows from both sides. */
export function sheet(origin: Triple, width: number, height: number, paint: (texel: Texel) => Colour | undefined): Box {
  return box(origin, [width, height, 0], (texel) => (texel.face === "front" ? paint(texel) : undefined));
}
