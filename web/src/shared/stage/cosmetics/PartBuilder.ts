import { type BufferGeometry, Group, Mesh, type Texture } from "three";
import { radians } from "../units";
import { cubeGeometry } from "./cubeGeometry";
import { imageSize, type ModelDocument, type ModelPart } from "./document";
import { type PartMaterial, partMaterial } from "./materials";
import { CAPE_REST_DEGREES, movePart, setPartRotation, swingCape } from "./motions";

/** Turns the parts of one document into groups and meshes, and owns what they hold on the graphics card. */
export class PartBuilder {
  private readonly materials: PartMaterial[] = [];
  private readonly geometries: BufferGeometry[] = [];
  private readonly motions: ((time: number) => void)[] = [];

  constructor(
    private readonly document: ModelDocument,
    private readonly texture: Texture,
  ) {}

  build(part: ModelPart, parentUnlit = this.document.fullbright ?? false): Group {
    const unlit = parentUnlit || (part.flags?.includes("glow") ?? false);
    const group = new Group();
    group.name = part.name ?? "";
    group.position.set(...part.pivot);
    const content = part.cape ? this.hangCape(group) : this.pose(group, part);
    this.addCubes(content, part, unlit);
    for (const child of part.children ?? []) content.add(this.build(child, unlit));
    return group;
  }

  move(time: number): void {
    for (const motion of this.motions) motion(time);
  }

  retexture(texture: Texture): void {
    for (const material of this.materials) material.map = texture;
  }

  dispose(): void {
    for (const resource of [...this.geometries, ...this.materials]) resource.dispose();
  }

  private hangCape(group: Group): Group {
    const joint = new Group();
    const cloth = new Group();
    joint.rotation.x = radians(CAPE_REST_DEGREES);
    cloth.rotation.y = Math.PI;
    group.add(joint.add(cloth));
    this.motions.push((time) => swingCape(joint, time));
    return cloth;
  }

  private pose(group: Group, part: ModelPart): Group {
    const { animation } = part;
    setPartRotation(group, part);
    if (animation) this.motions.push((time) => movePart(group, part, animation, time));
    return group;
  }

  private addCubes(group: Group, { cubes }: ModelPart, unlit: boolean): void {
    if (!cubes?.length) return;
    const material = partMaterial(this.texture, unlit);
    this.materials.push(material);
    for (const cube of cubes) {
      const geometry = cubeGeometry(cube, imageSize(this.document));
      this.geometries.push(geometry);
      group.add(new Mesh(geometry, material));
    }
  }
}
