import { useState } from "react";
import type { Cosmetic } from "@/service";

const COLOUR_PREFIX = "c:";

const colour = (key: string, label: string, swatch: string) => ({ tag: COLOUR_PREFIX + key, label, swatch });

export const COLOURS = [
  colour("red", "Red", "#e5484d"),
  colour("orange", "Orange", "#f5913a"),
  colour("yellow", "Yellow", "#facc15"),
  colour("green", "Green", "#46c46e"),
  colour("cyan", "Cyan", "#2cc8d8"),
  colour("blue", "Blue", "#4b8bf0"),
  colour("purple", "Purple", "#9a6bf2"),
  colour("pink", "Pink", "#f472b6"),
  colour("brown", "Brown", "#8d5a34"),
  colour("black", "Black", "#17171a"),
  colour("white", "White", "#f2f2f2"),
  colour("grey", "Grey", "#8a8a8e"),
];

/** A theme's name is also its tag. */
// prettier-ignore
export const THEMES = [
  "Space", "Fire", "Ice", "Nature", "Ocean", "Scary", "Love", "Cute", "Royal", "Tech", "Magic", "Flags", "Seasonal",
];

const hasAnyOf = ({ tags = [] }: Cosmetic, wanted: string[]) =>
  wanted.length === 0 || wanted.some((tag) => tags.includes(tag));

export type CosmeticFilters = ReturnType<typeof useCosmeticFilters>;

/** An item passes with one of the chosen colours and one of the chosen themes. */
export function useCosmeticFilters() {
  const [chosen, setChosen] = useState<string[]>([]);
  const [open, setOpen] = useState(false);
  const colours = chosen.filter((tag) => tag.startsWith(COLOUR_PREFIX));
  const themes = chosen.filter((tag) => !colours.includes(tag));
  return {
    chosen,
    match: (item: Cosmetic) => hasAnyOf(item, colours) && hasAnyOf(item, themes),
    toggle: (tag: string) =>
      setChosen(chosen.includes(tag) ? chosen.filter((other) => other !== tag) : [...chosen, tag]),
    clear: () => setChosen([]),
    open,
    setOpen,
  };
}
