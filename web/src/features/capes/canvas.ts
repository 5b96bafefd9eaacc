/** Between `Pixels` and the browser's canvases and files. */
import { Pixels, pointsIn } from "./Pixels";
import { factorOf, PARTS, scaleArea, TEMPLATE } from "./template";

const CHECKS = { odd: "#2a2a30", even: "#22222a" };
const GRID_COLOUR = "rgba(255, 255, 255, 0.07)";
const NARROWEST_GRID_CELL = 4;

export interface View {
  /** Screen pixels per template unit. */
  zoom: number;
  grid: boolean;
  outlines: boolean;
}

function newCanvas({ width, height }: { width: number; height: number }): HTMLCanvasElement {
  return Object.assign(document.createElement("canvas"), { width, height });
}

export function toCanvas(pixels: Pixels): HTMLCanvasElement {
  const canvas = newCanvas(pixels);
  canvas.getContext("2d")?.putImageData(new ImageData(pixels.data, pixels.width), 0, 0);
  return canvas;
}

export function pixelsOf(image: ImageBitmap): Pixels {
  const context = newCanvas(image).getContext("2d");
  context?.drawImage(image, 0, 0);
  return new Pixels(image.width, image.height, context?.getImageData(0, 0, image.width, image.height).data);
}

export function toPng(pixels: Pixels): Promise<Blob> {
  return new Promise((resolve, reject) => {
    toCanvas(pixels).toBlob((png) => (png ? resolve(png) : reject(new Error("The picture could not be encoded."))));
  });
}

function drawChecks(context: CanvasRenderingContext2D, zoom: number) {
  for (const { x, y } of pointsIn({ x: 0, y: 0, ...TEMPLATE })) {
    context.fillStyle = (x + y) % 2 ? CHECKS.odd : CHECKS.even;
    context.fillRect(x * zoom, y * zoom, zoom, zoom);
  }
}

function drawGrid(context: CanvasRenderingContext2D, cell: number) {
  const { width, height } = context.canvas;
  context.fillStyle = GRID_COLOUR;
  for (let x = cell; x < width; x += cell) context.fillRect(Math.floor(x), 0, 1, height);
  for (let y = cell; y < height; y += cell) context.fillRect(0, Math.floor(y), width, 1);
}

function drawOutlines(context: CanvasRenderingContext2D, zoom: number) {
  context.lineWidth = 2;
  for (const { outline, areas } of PARTS) {
    context.strokeStyle = outline;
    for (const { x, y, width, height } of areas.map((area) => scaleArea(area, zoom))) {
      context.strokeRect(x + 1, y + 1, width - 2, height - 2);
    }
  }
}

/** Draws the template area of `sheet`, with its guides, on a canvas of the zoomed template's size. */
export function drawEasel(canvas: HTMLCanvasElement | null, sheet: Pixels, { zoom, grid, outlines }: View) {
  const context = canvas?.getContext("2d");
  if (!context) return;
  const cell = zoom / factorOf(sheet);
  drawChecks(context, zoom);
  context.imageSmoothingEnabled = false;
  context.drawImage(toCanvas(sheet), 0, 0, sheet.width * cell, sheet.height * cell);
  if (grid && cell >= NARROWEST_GRID_CELL) drawGrid(context, cell);
  if (outlines) drawOutlines(context, zoom);
}
