import { useState } from "react";
import { toCanvas, type View } from "./canvas";
import { Drawing, type Brush } from "./Drawing";
import { ACCENT, plainCape } from "./template";

const FIRST_FACTOR = 4;

export type Settings = Brush & View;

const FIRST_SETTINGS: Settings = {
  tool: "pencil",
  colour: ACCENT,
  opacity: 1,
  size: 1,
  zoom: 26,
  grid: true,
  outlines: true,
};

export type Editor = ReturnType<typeof useCapeEditor>;

export function useCapeEditor() {
  const [drawing] = useState(() => new Drawing(plainCape(FIRST_FACTOR)));
  const [settings, setSettings] = useState(FIRST_SETTINGS);
  const [preview, setPreview] = useState(() => ({ picture: toCanvas(drawing.sheet) }));
  return {
    drawing,
    settings,
    adjust: (change: Partial<Settings>) => setSettings((before) => ({ ...before, ...change })),
    /** The cape as the last `edit` left it. A moving stroke goes past this, to spare the 3D preview. */
    preview,
    edit(change: () => void) {
      change();
      setPreview({ picture: toCanvas(drawing.sheet) });
    },
  };
}
