/** The vocabulary that clips are written in. Left and right take the same numbers and give mirror images. */
import { PIXELS_PER_BLOCK, radians } from "../../units";
import type { Channel, Pose } from "../record";

const LEG_LENGTH = 12 / PIXELS_PER_BLOCK;

/** Directions of an elbow bend. Without one, the forearm of a hanging arm folds forward. */
export const IN = -90;
export const OUT = 90;

export const REST: Pose = {};

export function channelsOf(pose: Pose): [Channel, number][] {
  return Object.entries(pose) as [Channel, number][];
}

export function add(...poses: Pose[]): Pose {
  const sum: Pose = {};
  for (const [channel, value] of poses.flatMap(channelsOf)) sum[channel] = (sum[channel] ?? 0) + value;
  return sum;
}

export function scale(pose: Pose, factor: number): Pose {
  return Object.fromEntries(channelsOf(pose).map(([channel, value]) => [channel, value * factor]));
}

function otherSide(channel: Channel): string {
  return channel.replace(/^[rl](?=[AL])/, (side) => (side === "r" ? "l" : "r"));
}

export function mirror(pose: Pose): Pose {
  const changesSign = /^(([rl][AL]|h|b)[yz]|spin|roll|sx)$/;
  return Object.fromEntries(
    channelsOf(pose).map(([channel, value]) => [otherSide(channel), changesSign.test(channel) ? -value : value]),
  );
}

/** `raise` swings the arm forward (90 is level, 180 straight up) and `spread` away from the body. */
export function rArm(raise: number, spread = 0, elbow = 0, direction = 0): Pose {
  return { rAx: -raise, rAy: 0, rAz: spread, rAb: elbow, rAd: direction };
}

export function rLeg(raise: number, spread = 0, knee = 0): Pose {
  return { rLx: -raise, rLy: 0, rLz: spread, rLb: knee };
}

export const lArm: typeof rArm = (...angles) => mirror(rArm(...angles));
export const arms: typeof rArm = (...angles) => add(rArm(...angles), lArm(...angles));
export const lLeg: typeof rLeg = (...angles) => mirror(rLeg(...angles));
export const legs: typeof rLeg = (...angles) => add(rLeg(...angles), lLeg(...angles));

export function head(down: number, right = 0, tiltLeft = 0): Pose {
  return { hx: down, hy: right, hz: tiltLeft };
}

export function torso(forward: number, right = 0, tiltLeft = 0): Pose {
  return { bx: forward, by: right, bz: tiltLeft };
}

/** Bends both knees and keeps the feet on the ground; `depth` is the thighs' angle. */
export function crouch(depth: number, spread = 0): Pose {
  return add(legs(depth, spread, 2 * depth), { lift: -LEG_LENGTH * (1 - Math.cos(radians(depth))) });
}

/** Shifts the hips to the right while the feet and the shoulders stay. */
export function hips(degrees: number): Pose {
  return add({ rLz: -degrees, lLz: -degrees, sx: LEG_LENGTH * Math.sin(radians(degrees)) }, torso(0, 0, degrees));
}

/** The right leg forward and the left back, with the arms swinging against them. */
export function stride(leg: number, arm = leg): Pose {
  return add(rLeg(leg), lLeg(-leg), rArm(-arm), lArm(arm));
}

export const R_HAND_ON_HIP = rArm(-8, 42, 85, IN);
export const L_HAND_ON_HIP = mirror(R_HAND_ON_HIP);
export const HANDS_ON_HIPS = add(R_HAND_ON_HIP, L_HAND_ON_HIP);
export const ARMS_CROSSED = add(rArm(52, -4, 92, IN), lArm(68, -4, 92, IN));
export const HANDS_ON_FACE = arms(92, -14, 88, -20);
export const FISTS_UP = arms(35, 4, 110);
export const BICEPS = arms(0, 88, 100, OUT);
export const SEATED = add(legs(88, 12), { lift: -0.62 });
