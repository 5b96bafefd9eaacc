/** The pictures on the store's cards, posed by the same code as the stage. */
import { SkinObject } from "skinview3d";
import { Group, Texture } from "three";
import { CosmeticModel } from "../../../../web/src/shared/stage/cosmetics/CosmeticModel";
import { applyPose } from "../../../../web/src/shared/stage/emotes/applyPose";
import { type EmoteRecord, samplePose } from "../../../../web/src/shared/stage/emotes/record";
import { radians } from "../../../../web/src/shared/stage/units";
import type { Picture } from "../../../make/picture";
import type { Assets } from "./assemble";
import { mannequinSkin } from "./mannequin";
import { rasterise } from "./rasterise";

const SIDE = 320;
const YAW = { front: 26, behind: 200, emote: 38 };
const SEEN_FROM_BEHIND = ["cape", "wings", "back"];
const SHOWN_ON_A_FIGURE = ["aura", "orbital", "mask"];
/** Feet apart, so that a pair of shoes does not read as one block. */
const STANCE = { rLz: 11, rLy: 25, lLz: -11, lLy: -10 };
/** Long enough for particles to spread. */
const WARM_UP = { steps: 20, seconds: 0.1 };

function figure(visible: boolean): SkinObject {
  const skin = new SkinObject();
  if (visible) skin.map = Object.assign(new Texture(), { image: mannequinSkin() });
  return skin;
}

function photograph(skin: SkinObject, yaw: number): Picture {
  const turntable = new Group().add(skin);
  turntable.rotation.set(radians(14), radians(yaw), 0);
  return rasterise(turntable, SIDE);
}

export function cosmeticPreview(category: string, { document, texture }: Assets): Picture {
  const skin = figure(SHOWN_ON_A_FIGURE.includes(category));
  if (category === "mask") for (const part of skin.children) part.visible = part === skin.head;
  if (category === "shoes") applyPose(skin, STANCE, 1);
  // Stray particles would shrink the thing that gives them off.
  const particles = category === "aura" ? document.particles : [];
  const model = new CosmeticModel(category, skin, { ...document, particles }, texture);
  for (let step = 0; step <= WARM_UP.steps; step++) model.update(step * WARM_UP.seconds);
  return photograph(skin, SEEN_FROM_BEHIND.includes(category) ? YAW.behind : YAW.front);
}

export function emotePreview(emote: EmoteRecord): Picture {
  const skin = figure(true);
  applyPose(skin, samplePose(emote, emote.icon), 1);
  return photograph(skin, YAW.emote);
}
