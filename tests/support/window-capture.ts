// A picture of a window as the X server shows it. WebDriver's own screenshots hang once a script has awaited
// something in a page that paints without compositing, which is how the launcher paints where no driver draws 3D.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { PNG } from "pngjs";
import type { Env } from "../../sandbox/desktop/programs";

const HEADER_FIELDS = 25;
const FIELD = { headerSize: 0, format: 2, width: 4, height: 5, byteOrder: 7, bitsPerPixel: 11, bytesPerLine: 12 };
const MASKS = { red: 14, green: 15, blue: 16, colours: 19 };
const Z_PIXMAP = 2;
const LSB_FIRST = 0;
const COLOUR_SIZE = 12;

/** The lowest set bit of a mask, which is how far its channel is shifted. */
const shiftOf = (mask: number) => Math.log2(mask & -mask);

/** Turns what `xwd` writes for a true-colour window of 32 bits a pixel into a PNG. */
export function xwdToPng(dump: Buffer): Buffer {
  const field = (index: number) => dump.readUInt32BE(index * 4);
  if (dump.length < HEADER_FIELDS * 4 || field(FIELD.format) !== Z_PIXMAP || field(FIELD.bitsPerPixel) !== 32)
    throw new Error("xwd wrote a picture that is not 32-bit true colour.");
  const [width, height, bytesPerLine] = [field(FIELD.width), field(FIELD.height), field(FIELD.bytesPerLine)];
  const masks = [field(MASKS.red), field(MASKS.green), field(MASKS.blue)];
  const start = field(FIELD.headerSize) + field(MASKS.colours) * COLOUR_SIZE;
  const littleEndian = field(FIELD.byteOrder) === LSB_FIRST;
  const image = new PNG({ width, height });
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const offset = start + y * bytesPerLine + x * 4;
      const pixel = littleEndian ? dump.readUInt32LE(offset) : dump.readUInt32BE(offset);
      const target = (y * width + x) * 4;
      masks.forEach((mask, channel) => (image.data[target + channel] = (pixel & mask) >>> shiftOf(mask)));
      image.data[target + 3] = 255;
    }
  }
  return PNG.sync.write(image);
}

export async function captureWindow(windowId: string, env: Env): Promise<Buffer> {
  const run = promisify(execFile);
  const { stdout } = await run("xwd", ["-silent", "-id", windowId], { env, encoding: "buffer", maxBuffer: 2 ** 27 });
  return xwdToPng(stdout);
}
