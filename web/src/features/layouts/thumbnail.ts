/** Where the chips of a layout's thumbnail go. Places and widths are in percent of the box. */
import { clamp } from "@/lib";
import type { PreviewModule } from "@/service";

const CHIP_HEIGHT = 7.5;
const LOWEST_TOP = 100 - CHIP_HEIGHT;
const FONT_SIZE = { normal: 7, min: 6.5, max: 9 };
const LETTER_WIDTH = 1.6;
const CHIP_PADDING = 2.5;
const MAX_NUDGES = 12;

export interface ModuleChip {
  label: string;
  color: string;
  fontSize: number;
  left: number;
  top: number;
  width: number;
}

function chipOf({ id, x, y, scale, color }: PreviewModule): ModuleChip {
  const label = id.replaceAll("_", " ").replace(/^./, (first) => first.toUpperCase());
  const fontSize = clamp(FONT_SIZE.normal * scale, FONT_SIZE.min, FONT_SIZE.max);
  const width = label.length * LETTER_WIDTH * (fontSize / FONT_SIZE.normal) + CHIP_PADDING;
  return {
    label,
    color: `rgb(${(color >> 16) & 0xff}, ${(color >> 8) & 0xff}, ${color & 0xff})`,
    fontSize,
    left: clamp(x * 100, 0, 100 - width),
    top: clamp(y * 100, 0, LOWEST_TOP),
    width,
  };
}

function overlap(a: ModuleChip, b: ModuleChip): boolean {
  const sideBySide = a.left + a.width <= b.left || b.left + b.width <= a.left;
  const stacked = a.top + CHIP_HEIGHT <= b.top || b.top + CHIP_HEIGHT <= a.top;
  return !sideBySide && !stacked;
}

export function placeChips(modules: PreviewModule[]): ModuleChip[] {
  const placed: ModuleChip[] = [];
  for (const chip of modules.toSorted((a, b) => a.y - b.y || a.x - b.x).map(chipOf)) {
    for (let nudges = 0; nudges < MAX_NUDGES && placed.some((other) => overlap(chip, other)); nudges++) {
      chip.top = Math.min(chip.top + CHIP_HEIGHT, LOWEST_TOP);
      if (chip.top === LOWEST_TOP) chip.left = Math.max(0, chip.left - chip.width);
    }
    placed.push(chip);
  }
  return placed;
}
