import { BufferGeometry, Float32BufferAttribute } from "three";
import type { Cube, ImageSize } from "./document";

type Corner = [x: number, y: number, z: number, u: number, v: number];

/** The six quads of Minecraft's box layout: top and bottom side by side in the first rows, then the four sides. */
function faces({ origin, size, uv, inflate = 0, mirror = false }: Cube): Corner[][] {
  const [w, h, d] = size;
  const [u, v] = uv;
  const ends = (axis: 0 | 1 | 2) => [origin[axis] - inflate, origin[axis] + size[axis] + inflate] as const;
  const [low, high] = ends(0);
  const [x1, x2] = mirror ? [high, low] : [low, high];
  const [y1, y2] = ends(1);
  const [z1, z2] = ends(2);
  const [sideTop, sideBottom] = [v + d, v + d + h];
  const side = (xa: number, za: number, ua: number, xb: number, zb: number, ub: number): Corner[] => [
    [xa, y1, za, ua, sideTop],
    [xb, y1, zb, ub, sideTop],
    [xb, y2, zb, ub, sideBottom],
    [xa, y2, za, ua, sideBottom],
  ];
  return [
    side(x2, z2, u + 2 * d + w, x2, z1, u + d + w),
    side(x1, z1, u + d, x1, z2, u),
    [
      [x2, y1, z2, u + d + w, v],
      [x1, y1, z2, u + d, v],
      [x1, y1, z1, u + d, sideTop],
      [x2, y1, z1, u + d + w, sideTop],
    ],
    [
      [x2, y2, z1, u + d + 2 * w, sideTop],
      [x1, y2, z1, u + d + w, sideTop],
      [x1, y2, z2, u + d + w, v],
      [x2, y2, z2, u + d + 2 * w, v],
    ],
    side(x2, z1, u + d + w, x1, z1, u + d),
    side(x1, z2, u + 2 * d + 2 * w, x2, z2, u + 2 * d + w),
  ];
}

const QUAD_TRIANGLES = [0, 1, 2, 0, 2, 3];

export function cubeGeometry(cube: Cube, image: ImageSize): BufferGeometry {
  const quads = faces(cube);
  const positions = quads.flat().flatMap(([x, y, z]) => [x, y, z]);
  const uvs = quads.flat().flatMap(([, , , u, v]) => [u / image.width, v / image.height]);
  const geometry = new BufferGeometry();
  geometry.setAttribute("position", new Float32BufferAttribute(positions, 3));
  geometry.setAttribute("uv", new Float32BufferAttribute(uvs, 2));
  geometry.setIndex(quads.flatMap((_, quad) => QUAD_TRIANGLES.map((corner) => quad * 4 + corner)));
  geometry.computeVertexNormals();
  return geometry;
}
