/**
 * The model document of a cosmetic, as the service hosts it. Lengths are skin pixels and angles are degrees;
 * x points to the player's left, y down and z to the player's back.
 */
export interface ModelDocument {
  /** `height` is that of one frame; frames are stacked top to bottom and last `frameTime` ticks each. */
  texture: { width: number; height: number; frames?: number; frameTime?: number };
  fullbright?: boolean;
  parts: ModelPart[];
  /** The parts form a small figure beside the player that wears the player's skin. */
  miniMe?: boolean;
  orbital?: Orbital;
  particles?: Emitter[];
}

export type Triple = [x: number, y: number, z: number];
export type Range = [from: number, to: number];

export interface ModelPart {
  name?: string;
  bone?: string;
  pivot: Triple;
  rotation?: Triple;
  cubes?: Cube[];
  children?: ModelPart[];
  flags?: string[];
  /** The part hangs from a swinging joint and ignores `rotation` and `animation`. */
  cape?: boolean;
  animation?: PartAnimation;
}

export interface PartAnimation {
  type: string;
  speed?: number;
  phase?: number;
  amplitude?: number;
  axis?: "x" | "y" | "z";
}

export interface Cube {
  origin: Triple;
  size: Triple;
  uv: [u: number, v: number];
  inflate?: number;
  mirror?: boolean;
}

/** Copies of the parts that circle the player. */
export interface Orbital {
  count?: number;
  radius?: number;
  speed?: number;
  /** 0 circle, 1 waving circle, 2 figure of eight, 3 vertical circle. */
  path?: number;
  tilt?: number;
  scale?: number;
}

export interface Emitter {
  uv: [left: number, top: number, width: number, height: number];
  glow?: boolean;
  /** Particles per second. */
  rate?: number;
  shape?: string;
  radius?: number;
  height?: Range;
  size?: Range;
  /** In ticks. */
  life?: Range;
  /** In blocks per tick. */
  velocity?: Triple;
  drift?: number;
}

export const TICKS_PER_SECOND = 20;

export interface ImageSize {
  width: number;
  height: number;
}

/** The size of the whole texture image, all frames together. */
export function imageSize({ texture }: ModelDocument): ImageSize {
  return { width: texture.width, height: texture.height * (texture.frames ?? 1) };
}
