/** Minecraft's cape template. It is measured in units, each `factor` pixels wide. */
import { Pixels, pointsIn, toRgba, type Area } from "./Pixels";

export const FACTORS = [1, 2, 4, 8];
const LARGEST_FACTOR = 8;
const IMPORT_FACTORS = [...FACTORS, 16];

export const SHEET = { width: 64, height: 32 };
/** The part of the sheet, at its top left, that a cape uses. */
export const TEMPLATE = { width: 22, height: 17 };

export const ACCENT = "#ffb31a";
const CLOTH = "#14141a";
const OPAQUE_FROM = 250;

const area = (x: number, y: number, width: number, height: number): Area => ({ x, y, width, height });

const OUTSIDE = area(1, 1, 10, 16);

export const PARTS = [
  { name: "Outside (what everyone sees)", outline: ACCENT, areas: [OUTSIDE] },
  { name: "Inside (against your back)", outline: "#4ae8ff", areas: [area(12, 1, 10, 16)] },
  { name: "Edges", outline: "#9aff6a", areas: [area(0, 1, 1, 16), area(11, 1, 1, 16)] },
  { name: "Top and bottom", outline: "#ff8ac8", areas: [area(1, 0, 10, 1), area(11, 0, 10, 1)] },
];

export function scaleArea({ x, y, width, height }: Area, factor: number): Area {
  return area(x * factor, y * factor, width * factor, height * factor);
}

export const factorOf = (sheet: Pixels) => sheet.width / SHEET.width;

export function atFactor(sheet: Pixels, factor: number): Pixels {
  return sheet.scaledInto(SHEET.width * factor, SHEET.height * factor, factor / factorOf(sheet));
}

export function plainCape(factor: number): Pixels {
  const sheet = new Pixels(SHEET.width, SHEET.height);
  for (const part of PARTS.flatMap(({ areas }) => areas)) sheet.fill(part, toRgba(CLOTH));
  sheet.fill({ ...OUTSIDE, height: 1 }, toRgba(ACCENT));
  return atFactor(sheet, factor);
}

type Size = typeof SHEET;

const isBareTemplate = ({ width, height }: Size) => width === TEMPLATE.width && height === TEMPLATE.height;

export function isCapeSize(size: Size): boolean {
  const isSheet = size.width === 2 * size.height && IMPORT_FACTORS.includes(size.width / SHEET.width);
  return isSheet || isBareTemplate(size);
}

/** `image` must have a cape's size. */
export function sheetFrom(image: Pixels): Pixels {
  if (isBareTemplate(image)) return image.scaledInto(SHEET.width, SHEET.height, 1);
  return atFactor(image, Math.min(LARGEST_FACTOR, factorOf(image)));
}

export function seeThroughCount(sheet: Pixels): number {
  const outside = [...pointsIn(scaleArea(OUTSIDE, factorOf(sheet)))];
  return outside.filter((point) => sheet.get(point)[3] < OPAQUE_FROM).length;
}
