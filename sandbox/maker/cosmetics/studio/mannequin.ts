import type { ModelPart, Triple } from "../../../../web/src/shared/stage/cosmetics/document";
import { Picture } from "../../../make/picture";
import type { Assets } from "./assemble";
import { CHARCOAL, GOLD, WHITE } from "./paints";

const SKIN_TONE = "#e9bd96";
const HAIR = "#5a3a26";
const TROUSERS = "#56608a";

/** The skin of the figure on the store's pictures. */
export function mannequinSkin(): Picture {
  const skin = new Picture(64, 64).fill(0, 0, 32, 16, HAIR).fill(4, 11, 16, 5, SKIN_TONE).fill(9, 10, 6, 1, SKIN_TONE);
  skin.fill(9, 12, 2, 1, WHITE).fill(13, 12, 2, 1, WHITE).set(10, 12, CHARCOAL).set(13, 12, CHARCOAL);
  skin.fill(11, 14, 2, 1, "#b9765c").fill(16, 16, 24, 16, GOLD).fill(22, 27, 4, 2, "#d9900a");
  const limb = (left: number, top: number, cloth: string, end: string) =>
    skin
      .fill(left, top, 16, 16, cloth)
      .fill(left, top + 13, 16, 3, end)
      .fill(left + 8, top, 4, 4, end);
  limb(40, 16, "#e89c0c", SKIN_TONE);
  limb(32, 48, "#e89c0c", SKIN_TONE);
  limb(0, 16, TROUSERS, WHITE);
  return limb(16, 48, TROUSERS, WHITE);
}

function bodyPart(pivot: Triple, origin: Triple, size: Triple, uv: [number, number], swing = 0): ModelPart {
  const animation = { type: "oscillate", axis: "x" as const, speed: 0.5, amplitude: swing };
  return { pivot, rotation: [0, 0, 0], animation, cubes: [{ origin, size, uv }] };
}

/** A figure on the layout of a skin, which the stage dresses in the player's own. */
export function miniature(): Assets {
  const limb: Triple = [4, 12, 4];
  const parts = [
    bodyPart([0, 0, 0], [-4, -8, -4], [8, 8, 8], [0, 0], 5),
    bodyPart([0, 0, 0], [-4, 0, -2], [8, 12, 4], [16, 16]),
    bodyPart([-5, 2, 0], [-3, -2, -2], limb, [40, 16], 18),
    bodyPart([5, 2, 0], [-1, -2, -2], limb, [32, 48], -18),
    bodyPart([-2, 12, 0], [-2, 0, -2], limb, [0, 16]),
    bodyPart([2, 12, 0], [-2, 0, -2], limb, [16, 48]),
  ];
  return { document: { texture: { width: 64, height: 64 }, miniMe: true, parts }, texture: mannequinSkin() };
}
