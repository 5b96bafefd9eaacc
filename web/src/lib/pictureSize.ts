/** What a picture's header says of its size, read before anything decodes the picture. */

export interface PictureSize {
  width: number;
  height: number;
}

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const GIF_SIGNATURES = ["GIF87a", "GIF89a"];
const JPEG_START = [0xff, 0xd8];

/** Reads numbers from the bytes in order; past their end, every read throws. */
class Reader {
  private at = 0;

  constructor(private readonly bytes: Uint8Array) {}

  skip(count: number) {
    if (count > this.bytes.length - this.at) throw new RangeError("The picture ends early.");
    this.at += count;
  }

  take(count: number): Uint8Array {
    const start = this.at;
    this.skip(count);
    return this.bytes.subarray(start, start + count);
  }

  byte(): number {
    return this.take(1)[0]!;
  }

  littleEndian(width: number): number {
    return this.take(width).reduceRight((value, digit) => value * 256 + digit, 0);
  }

  bigEndian(width: number): number {
    return this.take(width).reduce((value, digit) => value * 256 + digit, 0);
  }

  text(count: number): string {
    return String.fromCharCode(...this.take(count));
  }
}

function startsWith(bytes: Uint8Array, start: number[] | string, at = 0): boolean {
  const expected = typeof start === "string" ? [...start].map((letter) => letter.charCodeAt(0)) : start;
  return bytes.length >= at + expected.length && expected.every((byte, index) => bytes[at + index] === byte);
}

function pngSize(bytes: Uint8Array): PictureSize {
  const png = new Reader(bytes);
  png.skip(PNG_SIGNATURE.length + 4);
  if (png.text(4) !== "IHDR") throw new Error("The picture's first chunk is not its header.");
  return { width: png.bigEndian(4), height: png.bigEndian(4) };
}

/** GIF's blocks of data, each led by its length, end with an empty one. */
function skipSubBlocks(gif: Reader) {
  for (let length = gif.byte(); length !== 0; length = gif.byte()) gif.skip(length);
}

function skipColourTable(gif: Reader, flags: number) {
  if (flags & 0x80) gif.skip(3 * (2 << (flags & 0x07)));
}

/** A frame may lie partly outside the screen that the header declares, and decoders then grow the screen. */
function gifSize(bytes: Uint8Array): PictureSize {
  const [EXTENSION, FRAME, TRAILER] = [0x21, 0x2c, 0x3b];
  const gif = new Reader(bytes);
  gif.skip(GIF_SIGNATURES[0]!.length);
  const size = { width: gif.littleEndian(2), height: gif.littleEndian(2) };
  const flags = gif.byte();
  gif.skip(2);
  skipColourTable(gif, flags);
  for (let block = gif.byte(); block !== TRAILER; block = gif.byte()) {
    if (block === EXTENSION) {
      gif.skip(1);
      skipSubBlocks(gif);
    } else if (block === FRAME) {
      const [left, top] = [gif.littleEndian(2), gif.littleEndian(2)];
      size.width = Math.max(size.width, left + gif.littleEndian(2));
      size.height = Math.max(size.height, top + gif.littleEndian(2));
      skipColourTable(gif, gif.byte());
      gif.skip(1);
      skipSubBlocks(gif);
    } else {
      throw new Error("The picture has an unknown block.");
    }
  }
  return size;
}

/** The markers of frame headers: all from C0 to CF but the tables' and the extensions'. */
function isJpegFrame(marker: number): boolean {
  return marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker);
}

/** The code of the next marker. Decoders pass over stray bytes before a marker, and so does this. */
function nextJpegMarker(jpeg: Reader): number {
  let byte = jpeg.byte();
  while (byte !== 0xff) byte = jpeg.byte();
  while (byte === 0xff) byte = jpeg.byte();
  return byte;
}

/** The size is in the frame's header, which comes before the first scan. */
function jpegSize(bytes: Uint8Array): PictureSize {
  const START_OF_SCAN = 0xda;
  const jpeg = new Reader(bytes);
  jpeg.skip(JPEG_START.length);
  for (;;) {
    const marker = nextJpegMarker(jpeg);
    if (marker === START_OF_SCAN) throw new Error("The picture has no frame header.");
    const length = jpeg.bigEndian(2);
    if (length < 2) throw new Error("The picture has a segment too short.");
    if (isJpegFrame(marker)) {
      jpeg.skip(1);
      const height = jpeg.bigEndian(2);
      return { width: jpeg.bigEndian(2), height };
    }
    jpeg.skip(length - 2);
  }
}

/** The three kinds of WebP each say their size in their first chunk. An animation's frames lie within its canvas. */
function webpSize(bytes: Uint8Array): PictureSize {
  const FOURTEEN_BITS = 0x3fff;
  const webp = new Reader(bytes);
  webp.skip(12);
  const chunk = webp.text(4);
  webp.skip(4);
  if (chunk === "VP8 ") {
    webp.skip(3);
    if (!startsWith(webp.take(3), [0x9d, 0x01, 0x2a])) throw new Error("The picture's frame has no start code.");
    const width = webp.littleEndian(2) & FOURTEEN_BITS;
    return { width, height: webp.littleEndian(2) & FOURTEEN_BITS };
  }
  if (chunk === "VP8L") {
    if (webp.byte() !== 0x2f) throw new Error("The picture's lossless image has no signature.");
    const bits = webp.littleEndian(4);
    return { width: (bits & FOURTEEN_BITS) + 1, height: ((bits >>> 14) & FOURTEEN_BITS) + 1 };
  }
  if (chunk === "VP8X") {
    webp.skip(4);
    const width = webp.littleEndian(3) + 1;
    return { width, height: webp.littleEndian(3) + 1 };
  }
  throw new Error("The picture is of an unknown kind of WebP.");
}

function measure(bytes: Uint8Array): PictureSize | undefined {
  if (startsWith(bytes, PNG_SIGNATURE)) return pngSize(bytes);
  if (GIF_SIGNATURES.some((signature) => startsWith(bytes, signature))) return gifSize(bytes);
  if (startsWith(bytes, JPEG_START)) return jpegSize(bytes);
  if (startsWith(bytes, "RIFF") && startsWith(bytes, "WEBP", 8)) return webpSize(bytes);
  return undefined;
}

/** Of a PNG, GIF, JPEG or WebP; undefined for other bytes, or a header cut short. Of an animation, the largest frame. */
export function pictureSize(bytes: Uint8Array): PictureSize | undefined {
  try {
    return measure(bytes);
  } catch {
    return undefined;
  }
}
