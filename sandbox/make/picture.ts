import { PNG } from "pngjs";

/** "#rrggbb", "#rrggbbaa", or the channels from 0 to 255. */
export type Colour = string | Rgba;
export type Rgba = readonly [red: number, green: number, blue: number, alpha: number];

const unpack = (value: number): Rgba => [value >>> 24, (value >>> 16) & 255, (value >>> 8) & 255, value & 255];

export function rgba(colour: Colour): Rgba {
  return typeof colour === "string" ? unpack(parseInt(colour.slice(1).padEnd(8, "f"), 16)) : colour;
}

/** The colour that lies `share` (0 to 1) of the way between two others. */
export function mix(from: Colour, to: Colour, share: number): Rgba {
  const [start, end] = [rgba(from), rgba(to)];
  const channel = (index: 0 | 1 | 2 | 3) => Math.round(start[index] + (end[index] - start[index]) * share);
  return [channel(0), channel(1), channel(2), channel(3)];
}

/** A colour, or a colour for each position within the painted area (nothing leaves that pixel alone). */
export type Paint = Colour | ((x: number, y: number) => Colour | undefined);

/** A small pixel canvas, transparent at first. */
export class Picture {
  private readonly image: PNG;

  constructor(
    readonly width: number,
    readonly height: number,
    background?: Paint,
  ) {
    this.image = new PNG({ width, height });
    if (background) this.fill(0, 0, width, height, background);
  }

  static decode(bytes: Uint8Array): Picture {
    const { width, height, data } = PNG.sync.read(Buffer.from(bytes));
    const picture = new Picture(width, height);
    picture.image.data.set(data);
    return picture;
  }

  get(x: number, y: number): Rgba {
    return unpack(this.image.data.readUInt32BE((y * this.width + x) * 4));
  }

  set(x: number, y: number, colour: Colour): this {
    const inside = x >= 0 && y >= 0 && x < this.width && y < this.height;
    if (inside) this.image.data.set(rgba(colour), (y * this.width + x) * 4);
    return this;
  }

  fill(left: number, top: number, width: number, height: number, paint: Paint): this {
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const colour = typeof paint === "function" ? paint(x, y) : paint;
        if (colour) this.set(left + x, top + y, colour);
      }
    }
    return this;
  }

  /** A copy in another size, with hard pixel edges. */
  resized(width: number, height: number): Picture {
    return new Picture(width, height, (x, y) =>
      this.get(Math.floor((x * this.width) / width), Math.floor((y * this.height) / height)),
    );
  }

  png(): Buffer {
    // Filter 2 ("up") suits blocky pictures and spares the search for the best one.
    return PNG.sync.write(this.image, { filterType: 2, deflateLevel: 3 });
  }
}
