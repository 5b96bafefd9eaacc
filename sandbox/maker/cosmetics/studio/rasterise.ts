/** Draws a three.js scene without a graphics card: straight on, fitted to a square, with hard pixel edges. */
import { Box3, Mesh, type Object3D, Sprite, type Texture, Triangle, Vector2, Vector3 } from "three";
import { mix, Picture, type Rgba } from "../../../make/picture";

const MARGIN = 0.04;
const OPAQUE_FROM = 20;

interface Facet {
  triangle: Triangle;
  uvs: [Vector2, Vector2, Vector2];
  texture: Texture;
}

function facetsOf(object: Mesh | Sprite): Facet[] {
  const { geometry } = object;
  const texture = (object.material as { map?: Texture }).map;
  if (!texture) return [];
  texture.updateMatrix();
  const [positions, uvs] = [geometry.getAttribute("position"), geometry.getAttribute("uv")];
  const place = (point: Vector3) =>
    object instanceof Sprite
      ? point.multiply(object.scale).add(object.getWorldPosition(new Vector3()))
      : object.localToWorld(point);
  const corners = Array.from(geometry.index?.array ?? []);
  return Array.from({ length: corners.length / 3 }, (_, facet) => {
    const indices = corners.slice(facet * 3, facet * 3 + 3);
    return {
      triangle: new Triangle(...indices.map((index) => place(new Vector3().fromBufferAttribute(positions, index)))),
      uvs: indices.map((index) => new Vector2(uvs.getX(index), uvs.getY(index))) as Facet["uvs"],
      texture,
    };
  });
}

const cornersOf = ({ triangle }: Facet) => [triangle.a, triangle.b, triangle.c];

function fitToSquare(facets: Facet[], side: number): void {
  const points = facets.flatMap(cornersOf);
  const bounds = new Box3().setFromPoints(points);
  const centre = bounds.getCenter(new Vector3());
  const { x: width, y: height } = bounds.getSize(new Vector3());
  const scale = (side * (1 - 2 * MARGIN)) / Math.max(width, height);
  for (const point of points) {
    point.sub(centre).multiplyScalar(scale);
    point.set(side / 2 + point.x, side / 2 - point.y, point.z);
  }
}

function sample(texture: Texture, uv: Vector2): Rgba {
  const picture: Picture = texture.image;
  const { x, y } = texture.transformUv(uv);
  const pixel = (share: number, length: number) => Math.min(length - 1, Math.floor(share * length));
  return picture.get(pixel(x, picture.width), pixel(y, picture.height));
}

function draw(facet: Facet, canvas: Picture, depths: Float32Array): void {
  const { a, b, c } = facet.triangle;
  const area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (Math.abs(area) < 1e-6) return;
  const normal = facet.triangle.getNormal(new Vector3());
  const shade = 0.22 * (1 - Math.abs(normal.z));
  const { min, max } = new Box3().setFromPoints(cornersOf(facet));
  const [uvA, uvB, uvC] = facet.uvs;
  const uv = new Vector2();
  for (let y = Math.floor(min.y); y < max.y; y++) {
    for (let x = Math.floor(min.x); x < max.x; x++) {
      const shareB = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
      const shareC = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
      const shareA = 1 - shareB - shareC;
      const depth = shareA * a.z + shareB * b.z + shareC * c.z;
      const at = y * canvas.width + x;
      if (Math.min(shareA, shareB, shareC) < -1e-6 || depth <= (depths[at] ?? Infinity)) continue;
      uv.set(0, 0).addScaledVector(uvA, shareA).addScaledVector(uvB, shareB).addScaledVector(uvC, shareC);
      const colour = sample(facet.texture, uv);
      if (colour[3] < OPAQUE_FROM) continue;
      depths[at] = depth;
      canvas.set(x, y, mix(colour, "#000000", shade));
    }
  }
}

/** Draws every mesh and sprite whose texture's image is a `Picture`. */
export function rasterise(scene: Object3D, side: number): Picture {
  const facets: Facet[] = [];
  scene.updateMatrixWorld(true);
  scene.traverseVisible((object) => {
    if (object instanceof Mesh || object instanceof Sprite) facets.push(...facetsOf(object));
  });
  fitToSquare(facets, side);
  const canvas = new Picture(side, side);
  const depths = new Float32Array(side * side).fill(-Infinity);
  for (const facet of facets) draw(facet, canvas, depths);
  return canvas;
}
