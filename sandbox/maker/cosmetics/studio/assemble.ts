import type { Cube, Emitter, ModelDocument, ModelPart } from "../../../../web/src/shared/stage/cosmetics/document";
import { Picture } from "../../../make/picture";
import { type Art, artPixel, artWidth, type Box, type Design, type Face, type Shape, type Texel } from "./design";
import { shaded } from "./paints";

export interface Assets {
  document: ModelDocument;
  texture: Picture;
}

type Area = [left: number, top: number, width: number, height: number];
type Painter = (texel: Omit<Texel, "face">) => ReturnType<typeof artPixel>;

const ATLAS_WIDTH = 64;

function faceAreas([u, v]: Cube["uv"], [w, h, d]: Box["size"]): [Face, Area][] {
  return [
    ["top", [u + d, v, w, d]],
    ["bottom", [u + d + w, v, w, d]],
    ["right", [u, v + d, d, h]],
    ["front", [u + d, v + d, w, h]],
    ["left", [u + d + w, v + d, d, h]],
    ["back", [u + 2 * d + w, v + d, w, h]],
  ];
}

/** Hands out room on a texture, row by row, and remembers what to paint there. */
class Atlas {
  height = 1;
  private left = 0;
  private top = 0;
  private readonly jobs: [Area, Painter][] = [];

  constructor(private readonly detail: number) {}

  addBox({ surface, ...cube }: Box): Cube {
    const [width, height, depth] = cube.size;
    const uv = this.reserve(2 * (width + depth), height + depth);
    const paint = typeof surface === "function" ? surface : (texel: Texel) => shaded(surface, texel);
    for (const [face, area] of faceAreas(uv, cube.size)) this.jobs.push([area, (texel) => paint({ ...texel, face })]);
    return { ...cube, uv };
  }

  addArt(picture: Art): Emitter["uv"] {
    const size = [artWidth(picture), picture.rows.length] as const;
    const area: Area = [...this.reserve(...size), ...size];
    this.jobs.push([area, ({ x, y }) => artPixel(picture, Math.floor(x / this.detail), Math.floor(y / this.detail))]);
    return area;
  }

  paint(frames: number): Picture {
    const picture = new Picture(ATLAS_WIDTH * this.detail, this.height * this.detail * frames);
    for (let frame = 0; frame < frames; frame++) {
      for (const [area, painter] of this.jobs) {
        const [left, top, width, height] = area.map((length) => length * this.detail) as Area;
        picture.fill(left, top + frame * this.height * this.detail, width, height, (x, y) =>
          painter({ x, y, u: (x + 0.5) / width, v: (y + 0.5) / height, time: frame / frames }),
        );
      }
    }
    return picture;
  }

  private reserve(width: number, height: number): Cube["uv"] {
    if (this.left + width > ATLAS_WIDTH) [this.left, this.top] = [0, this.height];
    this.left += width;
    this.height = Math.max(this.height, this.top + height);
    return [this.left - width, this.top];
  }
}

export function assemble({ shapes, frames = 1, detail = 1, particles = [], ...options }: Design): Assets {
  const atlas = new Atlas(detail);
  const partOf = ({ boxes, children, ...shape }: Shape): ModelPart => ({
    pivot: [0, 0, 0],
    rotation: [0, 0, 0],
    ...shape,
    cubes: boxes?.map((box) => atlas.addBox(box)),
    children: children?.map(partOf),
  });
  const parts = shapes.map(partOf);
  const emitters = particles.map(({ art, ...emitter }) => ({ ...emitter, uv: atlas.addArt(art) }));
  const texture = { width: ATLAS_WIDTH, height: atlas.height, frames };
  return { document: { texture, parts, particles: emitters, ...options }, texture: atlas.paint(frames) };
}
