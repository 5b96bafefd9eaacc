import type { BodyPart } from "skinview3d";
import { BoxGeometry, type BufferAttribute, Mesh, Vector3 } from "three";

/** Vertices this close to a limb's centre form the elbow or knee. */
const JOINT_THICKNESS = 0.001;
const TOP_AND_BOTTOM_FACES = [2, 3];

/**
 * The texture coordinates of `box` with a row of vertices halfway down each side.
 * A face is four corners, the upper two first.
 */
function uvsWithJointRing(box: BoxGeometry): number[] {
  const uvs = Array.from(box.getAttribute("uv").array);
  return box.groups.flatMap((_, face) => {
    const upper = uvs.slice(face * 8, face * 8 + 4);
    const lower = uvs.slice(face * 8 + 4, face * 8 + 8);
    const ring = TOP_AND_BOTTOM_FACES.includes(face) ? [] : upper.map((value, at) => (value + (lower[at] ?? 0)) / 2);
    return [...upper, ...ring, ...lower];
  });
}

/** One skin layer of a limb whose box has been replaced by one that can bend in the middle. */
class JointedLayer {
  private readonly geometry: BoxGeometry;
  private readonly straight: BufferAttribute;
  private layoutVersion = -1;
  private bent = false;

  /** The viewer goes on writing the skin's layout (slim or default arms) into `original`. */
  constructor(
    private readonly mesh: Mesh,
    private readonly original: BoxGeometry,
  ) {
    const { width, height, depth } = original.parameters;
    this.geometry = new BoxGeometry(width, height, depth, 1, 2, 1);
    this.straight = this.attribute("position").clone();
    mesh.geometry = this.geometry;
    mesh.frustumCulled = false;
    original.dispose();
    // The skin may change while no emote plays.
    mesh.onBeforeRender = () => this.followLayout();
  }

  bend(angle: number, direction: number): void {
    this.followLayout();
    if (angle === 0 && !this.bent) return;
    this.bent = angle !== 0;
    const axis = new Vector3(Math.cos(direction), 0, Math.sin(direction));
    const positions = this.attribute("position");
    const vertex = new Vector3();
    for (let index = 0; index < positions.count; index++) {
      vertex.fromBufferAttribute(this.straight, index).multiply(this.mesh.scale);
      if (vertex.y <= JOINT_THICKNESS) vertex.applyAxisAngle(axis, vertex.y < -JOINT_THICKNESS ? angle : angle / 2);
      vertex.divide(this.mesh.scale);
      positions.setXYZ(index, vertex.x, vertex.y, vertex.z);
    }
    positions.needsUpdate = true;
    this.geometry.computeVertexNormals();
  }

  private followLayout(): void {
    const { version } = this.attribute("uv", this.original);
    if (version === this.layoutVersion) return;
    this.layoutVersion = version;
    this.attribute("uv").set(uvsWithJointRing(this.original)).needsUpdate = true;
  }

  private attribute(name: string, geometry = this.geometry): BufferAttribute {
    return geometry.getAttribute(name) as BufferAttribute;
  }
}

const jointedLayers = new WeakMap<Mesh, JointedLayer>();

/** Bends an arm or leg by `angle` about the level axis at `direction`, both in radians. */
export function bendLimb(limb: BodyPart, angle: number, direction = 0): void {
  for (const mesh of [limb.innerLayer, limb.outerLayer]) {
    if (!(mesh instanceof Mesh)) continue;
    if (angle !== 0 && !jointedLayers.has(mesh)) jointedLayers.set(mesh, new JointedLayer(mesh, mesh.geometry));
    jointedLayers.get(mesh)?.bend(angle, direction);
  }
}
