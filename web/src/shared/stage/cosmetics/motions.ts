import type { Object3D } from "three";
import { FULL_TURN, radians } from "../units";
import type { ModelPart, Orbital, PartAnimation } from "./document";

const { abs, cos, max, sin, PI } = Math;

export const CAPE_REST_DEGREES = 8;
export const VERTICAL_PATH = 3;

export function setPartRotation(group: Object3D, { rotation: [x, y, z] = [0, 0, 0] }: ModelPart): void {
  group.rotation.set(radians(x), radians(y), radians(z), "ZYX");
}

export function swingCape(joint: Object3D, time: number): void {
  joint.rotation.x = radians(CAPE_REST_DEGREES + 3.2 * sin(1.1 * time) + 1.2 * sin(2.7 * time));
}

function swing({ speed = 1, phase = 0 }: PartAnimation, time: number): number {
  return sin(FULL_TURN * (time * speed + phase));
}

/** A quick stroke and a slow recovery, over a gentle drift. */
function wingBeat({ speed = 0.5, phase = 0 }: PartAnimation, time: number): number {
  const beats = 0.75 * time * (speed / 0.5) + phase;
  return 0.85 * sin(FULL_TURN * (beats + 0.11 * sin(FULL_TURN * beats))) + 0.08 * sin(0.5 * PI * time);
}

/** Puts the group of an animated part where its motion has it at `time` seconds. */
export function movePart(group: Object3D, part: ModelPart, animation: PartAnimation, time: number): void {
  const { amplitude, axis = "y" } = animation;
  const dragonPhase = PI * (time % 2);
  setPartRotation(group, part);
  switch (animation.type) {
    case "beat":
      group.scale.setScalar(1 + 0.6 * (amplitude ?? 0.2) * max(0, sin(FULL_TURN * time)) ** 6);
      break;
    case "eq":
      group.scale.set(1, 0.3 + 0.55 * abs(sin(2.3 * time + 0.9 * (animation.phase ?? 0))), 1);
      break;
    case "dragon":
      group.rotation.x += -0.125 - 0.2 * cos(dragonPhase);
      group.rotation.y += 0.75 * (amplitude ?? 1);
      group.rotation.z += 0.8 * (amplitude ?? 1) * (sin(dragonPhase) + 0.125);
      break;
    case "dragon_tip":
      group.rotation.z += 0.75 * (amplitude ?? 1) * (sin(dragonPhase + 2) + 0.5);
      break;
    case "oscillate":
    case "flap": {
      const stroke = part.name?.includes("wing") ? wingBeat : swing;
      group.rotation[axis] += radians((amplitude ?? 0) * stroke(animation, time));
      break;
    }
    case "spin":
    case "music_spin":
      group.rotation[axis] += radians((time * (animation.speed ?? 90)) % 360);
      break;
    case "bob":
      group.position.y = part.pivot[1] + (amplitude ?? 1) * swing(animation, time);
      break;
  }
}

function orbitPoint(path: number, angle: number, radius: number): [number, number, number] {
  switch (path) {
    case 1:
      return [radius * cos(angle), 2.5 * sin(3 * angle), radius * sin(angle)];
    case 2:
      return [radius * sin(angle), 0, 0.55 * radius * sin(2 * angle)];
    case VERTICAL_PATH:
      return [radius * cos(angle), 0.85 * radius * sin(angle), 0];
    default:
      return [radius * cos(angle), 0, radius * sin(angle)];
  }
}

export function moveOrbit(copies: Object3D[], { speed = 1, radius = 12, path = 0 }: Orbital, time: number): void {
  copies.forEach((copy, index) => {
    const angle = radians(60 * time * speed + (360 * index) / copies.length);
    copy.position.set(...orbitPoint(path, angle, radius));
    copy.rotation.y = -angle;
  });
}
