export type Rgba = readonly [red: number, green: number, blue: number, alpha: number];

export interface Point {
  x: number;
  y: number;
}

export interface Area extends Point {
  width: number;
  height: number;
}

const CHANNELS = 4;
const FULL = 255;

export const TRANSPARENT: Rgba = [0, 0, 0, 0];

/** `colour` is "#rrggbb", `opacity` runs from 0 to 1. */
export function toRgba(colour: string, opacity = 1): Rgba {
  const channel = (start: number) => parseInt(colour.slice(start, start + 2), 16);
  return [channel(1), channel(3), channel(5), Math.round(opacity * FULL)];
}

export function fromRgba([red, green, blue, alpha]: Rgba): { colour: string; opacity: number } {
  const digits = [red, green, blue].map((channel) => channel.toString(16).padStart(2, "0"));
  return { colour: `#${digits.join("")}`, opacity: alpha / FULL };
}

const sameColour = (a: Rgba, b: Rgba) => a.every((channel, index) => channel === b[index]);

/** A picture with exact values. A canvas would multiply the colours by their alpha, and round. */
export class Pixels {
  constructor(
    readonly width: number,
    readonly height: number,
    readonly data = new Uint8ClampedArray(width * height * CHANNELS),
  ) {}

  contains({ x, y }: Point): boolean {
    return x >= 0 && y >= 0 && x < this.width && y < this.height;
  }

  get({ x, y }: Point): Rgba {
    const start = (y * this.width + x) * CHANNELS;
    const channel = (index: number) => this.data[start + index] ?? 0;
    return [channel(0), channel(1), channel(2), channel(3)];
  }

  /** Replaces the pixel; nothing is blended. */
  set(point: Point, colour: Rgba): void {
    if (this.contains(point)) this.data.set(colour, (point.y * this.width + point.x) * CHANNELS);
  }

  fill(area: Area, colour: Rgba): void {
    for (const point of pointsIn(area)) this.set(point, colour);
  }

  /** Recolours what is joined to `start` by its sides and has exactly its colour. */
  flood(start: Point, colour: Rgba): void {
    const replaced = this.get(start);
    if (sameColour(replaced, colour)) return;
    const open = [start];
    for (let point = open.pop(); point; point = open.pop()) {
      if (!this.contains(point) || !sameColour(this.get(point), replaced)) continue;
      this.set(point, colour);
      const { x, y } = point;
      open.push({ x: x - 1, y }, { x: x + 1, y }, { x, y: y - 1 }, { x, y: y + 1 });
    }
  }

  copy(): Pixels {
    return new Pixels(this.width, this.height, this.data.slice());
  }

  /** A picture of the given size that shows this one `ratio` times as large, from the top left and unsmoothed. */
  scaledInto(width: number, height: number, ratio: number): Pixels {
    const result = new Pixels(width, height);
    for (const point of pointsIn({ x: 0, y: 0, width, height })) {
      const source = { x: Math.floor((point.x + 0.5) / ratio), y: Math.floor((point.y + 0.5) / ratio) };
      if (this.contains(source)) result.set(point, this.get(source));
    }
    return result;
  }
}

export function* pointsIn(area: Area): Generator<Point> {
  for (let y = area.y; y < area.y + area.height; y++) {
    for (let x = area.x; x < area.x + area.width; x++) yield { x, y };
  }
}

/** Bresenham's line, with both ends. */
export function* pointsBetween(from: Point, to: Point): Generator<Point> {
  const across = Math.abs(to.x - from.x);
  const down = Math.abs(to.y - from.y);
  let { x, y } = from;
  let error = across - down;
  yield from;
  while (x !== to.x || y !== to.y) {
    const doubled = 2 * error;
    if (doubled >= -down) {
      error -= down;
      x += Math.sign(to.x - from.x);
    }
    if (doubled <= across) {
      error += across;
      y += Math.sign(to.y - from.y);
    }
    yield { x, y };
  }
}
