import { type Colour, mix, type Rgba } from "../../../make/picture";
import { art, type Face, type Texel } from "./design";

export const GOLD = "#ffb31a";
export const PALE_GOLD = "#ffe9a8";
export const NIGHT = "#1d1a2b";
export const WHITE = "#f6f6f8";
export const CHARCOAL = "#34343f";
export const RED = "#e0434b";
export const PINK = "#f78fc0";
export const CYAN = "#4fe3f0";
export const LEATHER = "#8d5a34";

export const FIRE = ["#fff3b0", "#ffc22e", "#f9701c", "#c22a1c", "#3a1014"];
export const RAINBOW = [RED, "#f5913a", "#facc15", "#46c46e", "#4b8bf0", "#9a6bf2"];

export const HEART = art(".rr.rr. rwrrrrr rrrrrrr .rrrrr. ..rrr.. ...r...", { r: "#ff5c8a", w: "#ffd6e3" });
export const STAR = art("...y... ..yyy.. yyywyyy .yywyy. ..yyy.. .yy.yy. .y...y.", { y: "#ffd23e", w: "#fff7cf" });
export const spark = (colour: Colour) => art("..c.. ..c.. ccwcc ..c.. ..c..", { c: colour, w: WHITE });

/** A number from 0 to 1 that looks random and is the same on every run. */
export function noise(x: number, y: number): number {
  const value = Math.sin(x * 127.1 + y * 311.7) * 43758.5453;
  return value - Math.floor(value);
}

/** From -1 to 1 and back, once as `turns` grows by 1. */
export const wave = (turns: number) => Math.sin(2 * Math.PI * turns);

export function gradient(colours: Colour[], share: number): Rgba {
  const position = Math.min(1, Math.max(0, share)) * (colours.length - 1);
  const index = Math.floor(position);
  return mix(colours[index] ?? NIGHT, colours[index + 1] ?? colours[index] ?? NIGHT, position - index);
}

export function band(colours: Colour[], share: number): Colour | undefined {
  return colours.at(Math.floor(share * colours.length) % colours.length);
}

const FACE_LIGHT: Record<Face, number> = { top: 0.14, front: 0, back: -0.04, left: -0.16, right: -0.16, bottom: -0.32 };

/** The stage's light is flat, so a block's shading and grain are painted on. */
export function shaded(colour: Colour, { face, x, y }: Texel): Rgba {
  const light = FACE_LIGHT[face] + (noise(x, y) - 0.5) * 0.07;
  return mix(colour, light > 0 ? "#ffffff" : "#000000", Math.abs(light));
}

/** The colour of an eclipsed sun at a distance from its centre, in radii of the dark disc. */
export function eclipse(dx: number, dy: number, time: number): Rgba | undefined {
  const distance = Math.hypot(dx, dy);
  const reach = 0.5 + 0.18 * wave((Math.atan2(dy, dx) / (2 * Math.PI)) * 9 + time);
  if (distance < 1) return mix("#07060c", NIGHT, distance);
  return distance < 1 + reach ? gradient(FIRE.slice(0, 4), (distance - 1) / reach) : undefined;
}
