import type { SkinObject } from "skinview3d";
import { Group, MathUtils, type Object3D, type Texture } from "three";
import { radians } from "../units";
import { imageSize, type ModelDocument, type ModelPart, type Orbital, TICKS_PER_SECOND, type Triple } from "./document";
import { pixelTexture } from "./materials";
import { moveOrbit, VERTICAL_PATH } from "./motions";
import { PartBuilder } from "./PartBuilder";
import { Particles } from "./Particles";

const MAX_FRAME_STEP = 0.1;
const MAX_ORBIT_COPIES = 8;
const CHEST_HEIGHT = 7;
const MINIATURE_POSITION: Triple = [-14, 12.48, 3];
const MINIATURE_SCALE = 0.48;

/** The bone a top-level part follows, and where on it the part's origin lies. */
function attachment(skin: SkinObject, part: ModelPart): [bone: Object3D, offset?: Triple] {
  switch (part.cape ? "body" : part.bone) {
    case "head":
      return [skin.head];
    case "body":
      return [skin.body, [0, 6, 0]];
    case "right_arm":
      return [skin.rightArm];
    case "left_arm":
      return [skin.leftArm];
    case "right_leg":
      return [skin.rightLeg, [0, 0, 0.1]];
    case "left_leg":
      return [skin.leftLeg, [0, 0, 0.1]];
    default:
      return [skin];
  }
}

/** A cosmetic that is on a player, from its construction until `dispose`. */
export class CosmeticModel {
  /** The top-level groups added to the player. */
  readonly groups: Group[] = [];
  /** The bone that each of `groups` follows. */
  private readonly bones: Object3D[] = [];
  private readonly texture: Texture;
  private readonly parts: PartBuilder;
  private readonly orbitCopies: Group[] = [];
  private particles?: Particles;
  private previousTime?: number;
  private borrowedSkin?: { source: Texture; copy: Texture };

  constructor(
    readonly id: string,
    private readonly skin: SkinObject,
    private readonly document: ModelDocument,
    image: Texture["image"],
  ) {
    this.texture = pixelTexture(image);
    this.parts = new PartBuilder(document, this.texture);
    try {
      this.place();
    } catch (error) {
      // A malformed document must not leave its first parts on the player.
      this.dispose();
      throw error;
    }
  }

  /** Moves everything to where it is at `time`, in seconds on the page clock. */
  update(time: number): void {
    const step = Math.min(MAX_FRAME_STEP, time - (this.previousTime ?? time));
    this.previousTime = time;
    if (this.document.orbital) moveOrbit(this.orbitCopies, this.document.orbital, time);
    if (this.document.miniMe) this.borrowSkin();
    this.showFrame(time);
    this.parts.move(time);
    this.particles?.advance(step);
  }

  /** Gives each of its emitters a particle, so that the next draw meets every material the cosmetic will show. */
  seedParticles(): void {
    this.particles?.seed();
  }

  /** Takes the cosmetic off the player, whole, so that `putOn` can show it again without building it anew. */
  takeOff(): void {
    for (const group of this.groups) group.removeFromParent();
  }

  putOn(): void {
    this.groups.forEach((group, index) => this.bones[index]?.add(group));
  }

  dispose(): void {
    this.takeOff();
    this.parts.dispose();
    this.particles?.dispose();
    this.borrowedSkin?.copy.dispose();
    this.texture.dispose();
  }

  private place(): void {
    const { miniMe, orbital, parts, particles } = this.document;
    if (miniMe) this.placeMiniature();
    if (orbital) this.placeRing(orbital);
    if (!miniMe && !orbital) {
      for (const part of parts) this.attach(...attachment(this.skin, part)).add(this.parts.build(part));
    }
    if (particles?.length) {
      this.particles = new Particles(this.attach(this.skin), particles, this.texture, imageSize(this.document));
    }
  }

  /** Adds a group to `bone` whose half turn maps the document's axes onto the viewer's. */
  private attach(bone: Object3D, offset: Triple = [0, 0, 0]): Group {
    const group = new Group();
    group.position.set(...offset);
    group.rotation.x = Math.PI;
    bone.add(group);
    this.groups.push(group);
    this.bones.push(bone);
    return group;
  }

  private buildFigure(scale: number): Group {
    const figure = new Group();
    figure.scale.setScalar(scale);
    for (const part of this.document.parts) figure.add(this.parts.build(part));
    return figure;
  }

  private placeMiniature(): void {
    const figure = this.buildFigure(MINIATURE_SCALE);
    figure.position.set(...MINIATURE_POSITION);
    this.attach(this.skin).add(figure);
  }

  private placeRing({ count = 3, path, tilt = 0, scale = 1 }: Orbital): void {
    const ring = new Group();
    ring.position.y = CHEST_HEIGHT;
    if (path !== VERTICAL_PATH) ring.rotation.x = radians(tilt);
    const copies = MathUtils.clamp(Math.round(count), 1, MAX_ORBIT_COPIES);
    while (this.orbitCopies.length < copies) this.orbitCopies.push(this.buildFigure(scale));
    this.attach(this.skin).add(ring.add(...this.orbitCopies));
  }

  /** The viewer paints every skin onto one canvas, so a new skin shows as a new texture, not as a new image. */
  private borrowSkin(): void {
    const source = this.skin.map;
    if (!source || source === this.borrowedSkin?.source) return;
    this.borrowedSkin?.copy.dispose();
    this.borrowedSkin = { source, copy: pixelTexture(source.image) };
    this.parts.retexture(this.borrowedSkin.copy);
  }

  private showFrame(time: number): void {
    const { frames = 1, frameTime = 2 } = this.document.texture;
    if (frames > 1) this.texture.offset.y = (Math.floor((time * TICKS_PER_SECOND) / frameTime) % frames) / frames;
  }
}
