import type { SkinObject } from "skinview3d";
import { Euler, type Object3D, Vector3 } from "three";
import { PIXELS_PER_BLOCK, radians } from "../units";
import { bendLimb } from "./bend";
import type { Channel, Joint, Pose } from "./record";

const NECK_HEIGHT = 8;
const FEET_HEIGHT = -16;
const WAIST = new Vector3(0, -12, 0);
const WHOLE_PLAYER_CHANNELS: Channel[] = ["lift", "spin", "lean", "roll", "sx", "sz"];

/** A channel's value times the blend weight; 0 when the pose lacks it. */
type Weighted = (channel: Channel) => number;

/** Channels count their angles with y down and z backward, the viewer with y up and z forward. */
function viewerAngles(value: Weighted, prefix: Joint | "b"): [x: number, y: number, z: number] {
  return [radians(value(`${prefix}x`)), -radians(value(`${prefix}y`)), -radians(value(`${prefix}z`))];
}

function turnJoints(skin: SkinObject, value: Weighted): void {
  const joints: [Joint, Object3D][] = [
    ["rA", skin.rightArm],
    ["lA", skin.leftArm],
    ["h", skin.head],
    ["rL", skin.rightLeg],
    ["lL", skin.leftLeg],
  ];
  for (const [joint, part] of joints) part.rotation.set(...viewerAngles(value, joint));
}

function bendLimbs(skin: SkinObject, value: Weighted, { rAd = 0, lAd = 0 }: Pose): void {
  bendLimb(skin.rightArm, -radians(value("rAb")), radians(rAd));
  bendLimb(skin.leftArm, -radians(value("lAb")), -radians(lAd));
  bendLimb(skin.rightLeg, radians(value("rLb")));
  bendLimb(skin.leftLeg, radians(value("lLb")));
}

function turnUpperBody(skin: SkinObject, value: Weighted): void {
  const [x, y, z] = viewerAngles(value, "b");
  const turn = new Euler(x, y, z, "ZYX");
  for (const { position, rotation } of [skin.head, skin.body, skin.rightArm, skin.leftArm]) {
    position.sub(WAIST).applyEuler(turn).add(WAIST);
    rotation.set(rotation.x + x, rotation.y + y, rotation.z + z);
  }
}

function moveWholePlayer(skin: SkinObject, value: Weighted, { piv = 0 }: Pose): void {
  const pivot = new Vector3(0, FEET_HEIGHT + PIXELS_PER_BLOCK * piv, 0);
  const shift = new Vector3(-value("sx"), value("lift"), value("sz")).multiplyScalar(PIXELS_PER_BLOCK);
  const turn = new Euler(radians(value("lean")), radians(value("spin")), -radians(value("roll")), "YXZ");
  skin.quaternion.setFromEuler(turn);
  skin.position.sub(pivot).applyEuler(turn).add(pivot).add(shift);
}

function resetPlacement(skin: SkinObject): void {
  skin.resetJoints();
  // The viewer's reset leaves these as they are.
  skin.head.position.set(0, 0, 0);
  skin.body.position.x = 0;
  skin.position.set(0, NECK_HEIGHT, 0);
  skin.rotation.set(0, 0, 0);
}

/** Poses the model, starting from rest: `weight` 0 is the rest pose and 1 the whole of `pose`. */
export function applyPose(skin: SkinObject, pose: Pose, weight: number): void {
  const value: Weighted = (channel) => (pose[channel] ?? 0) * weight;
  resetPlacement(skin);
  turnJoints(skin, value);
  bendLimbs(skin, value, pose);
  if ("bx" in pose) turnUpperBody(skin, value);
  if (WHOLE_PLAYER_CHANNELS.some((channel) => channel in pose)) moveWholePlayer(skin, value, pose);
}

export function applyRestPose(skin: SkinObject): void {
  applyPose(skin, {}, 0);
}
