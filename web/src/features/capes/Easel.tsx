import { useLayoutEffect, useRef, type PointerEvent } from "react";
import { classes } from "@/ui";
import { drawEasel } from "./canvas";
import { fromRgba, type Point } from "./Pixels";
import { factorOf, TEMPLATE } from "./template";
import type { Editor } from "./useCapeEditor";

type CanvasEvent = PointerEvent<HTMLCanvasElement>;

function pixelUnder({ currentTarget, clientX, clientY }: CanvasEvent, factor: number): Point {
  const { left, top, width } = currentTarget.getBoundingClientRect();
  const pixelWidth = width / (TEMPLATE.width * factor);
  return { x: Math.floor((clientX - left) / pixelWidth), y: Math.floor((clientY - top) / pixelWidth) };
}

/** The canvas that the player paints on. */
export function Easel({ editor: { drawing, settings, adjust, edit } }: { editor: Editor }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const redraw = () => drawEasel(canvas.current, drawing.sheet, settings);
  useLayoutEffect(redraw);

  function press(event: CanvasEvent) {
    const point = pixelUnder(event, factorOf(drawing.sheet));
    if (event.button !== 0 || !drawing.sheet.contains(point)) return;
    if (settings.tool === "picker") return adjust({ ...fromRgba(drawing.sheet.get(point)), tool: "pencil" });
    // The stroke then ends wherever the button is released.
    event.currentTarget.setPointerCapture(event.pointerId);
    edit(() => drawing.press(point, settings));
  }

  function move(event: CanvasEvent) {
    if (!drawing.stroking) return;
    drawing.drag(pixelUnder(event, factorOf(drawing.sheet)));
    redraw();
  }

  function release() {
    if (drawing.stroking) edit(() => drawing.release());
  }

  return (
    <div className="cape-easel">
      <canvas
        ref={canvas}
        className={classes(settings.tool === "picker" && "picking")}
        width={TEMPLATE.width * settings.zoom}
        height={TEMPLATE.height * settings.zoom}
        onPointerDown={press}
        onPointerMove={move}
        onPointerUp={release}
        onPointerCancel={release}
      />
    </div>
  );
}
