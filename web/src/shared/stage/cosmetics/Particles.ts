import { type Object3D, Sprite, type SpriteMaterial, type Texture, Vector3 } from "three";
import { FULL_TURN, PIXELS_PER_BLOCK } from "../units";
import { type Emitter, type ImageSize, type Range, TICKS_PER_SECOND } from "./document";
import { particleMaterial } from "./materials";

const MAX_PARTICLES = 60;
const DRIFT_ACCELERATION = 400;
const GROWN_AT = 0.15;
const SHRINKS_FROM = 0.6;

const EMITTER_DEFAULTS: Required<Omit<Emitter, "uv">> = {
  glow: false,
  rate: 6,
  shape: "ring",
  radius: 10,
  height: [-6, 24],
  size: [1.5, 2.5],
  life: [20, 40],
  velocity: [0, -0.05, 0],
  drift: 0.01,
};

type Source = Required<Emitter> & { material: SpriteMaterial };

interface Particle {
  sprite: Sprite;
  velocity: Vector3;
  age: number;
  life: number;
  size: number;
  drift: number;
}

function randomIn([from, to]: Range): number {
  return from + Math.random() * (to - from);
}

function cutOut(texture: Texture, image: ImageSize, [left, top, width, height]: Emitter["uv"]): Texture {
  const picture = texture.clone();
  // A sprite counts its rows from the bottom, this texture from the top.
  picture.offset.set(left / image.width, (top + height) / image.height);
  picture.repeat.set(width / image.width, -height / image.height);
  return picture;
}

function spawn(source: Source): Particle {
  const angle = Math.random() * FULL_TURN;
  const distance = source.radius * (source.shape === "disc" ? Math.sqrt(Math.random()) : randomIn([0.8, 1.05]));
  const sprite = new Sprite(source.material);
  sprite.position.set(distance * Math.cos(angle), randomIn(source.height), distance * Math.sin(angle));
  const [x, y, z] = source.velocity;
  return {
    sprite,
    velocity: new Vector3(x, y * randomIn([0.7, 1.3]), z).multiplyScalar(PIXELS_PER_BLOCK * TICKS_PER_SECOND),
    age: 0,
    life: randomIn(source.life) / TICKS_PER_SECOND,
    size: randomIn(source.size),
    drift: source.drift,
  };
}

function move({ sprite, velocity, age, life, size, drift }: Particle, step: number): void {
  const push = () => randomIn([-0.5, 0.5]) * drift * DRIFT_ACCELERATION * step;
  velocity.x += push();
  velocity.z += push();
  sprite.position.addScaledVector(velocity, step);
  const lived = age / life;
  const growth = lived < GROWN_AT ? lived / GROWN_AT : 1 - Math.max(0, (lived - SHRINKS_FROM) / (1 - SHRINKS_FROM));
  sprite.scale.setScalar(size * (0.6 + 0.4 * growth));
}

/** The live particles of one cosmetic. All of its emitters share one spawn counter and one limit. */
export class Particles {
  private readonly sources: Source[];
  private live: Particle[] = [];
  private due = 0;

  constructor(
    private readonly group: Object3D,
    emitters: Emitter[],
    texture: Texture,
    image: ImageSize,
  ) {
    this.sources = emitters.map((emitter) => ({
      ...EMITTER_DEFAULTS,
      ...emitter,
      material: particleMaterial(cutOut(texture, image, emitter.uv), emitter.glow ?? false),
    }));
  }

  advance(step: number): void {
    for (const source of this.sources) this.emit(source, step);
    for (const particle of this.live) {
      particle.age += step;
      if (particle.age < particle.life) move(particle, step);
      else particle.sprite.removeFromParent();
    }
    this.live = this.live.filter(({ age, life }) => age < life);
  }

  /**
   * Gives each emitter that has none a particle at once. Until a sprite is drawn, its material's shaders are neither
   * compiled nor met by the driver, which a first draw of the cosmetic would otherwise leave to its first particle.
   */
  seed(): void {
    for (const source of this.sources) {
      if (!this.live.some(({ sprite }) => sprite.material === source.material)) this.add(source);
    }
  }

  dispose(): void {
    for (const { material } of this.sources) {
      // All sprites share one geometry, which holds on to every renderer that drew it until it is disposed.
      new Sprite(material).geometry.dispose();
      material.map?.dispose();
      material.dispose();
    }
  }

  private emit(source: Source, step: number): void {
    this.due += source.rate * step;
    while (this.due >= 1 && this.live.length < MAX_PARTICLES) {
      this.due -= 1;
      this.add(source);
    }
    this.due = Math.min(this.due, 1);
  }

  private add(source: Source): void {
    const particle = spawn(source);
    this.live.push(particle);
    this.group.add(particle.sprite);
  }
}
