/// <reference types="node" />
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, expect, test, vi } from "vitest";
import { MAX_PICTURE_BYTES, showablePicture } from "./outsidePictures";
import { pictureSize } from "./pictureSize";
import { isShowablePicture } from "./pictures";

// Every kind made by a real encoder, from pictures of 300 by 200 pixels, as the native tests have them too.
const ENCODED = [
  "png.png",
  "jpeg.jpg",
  "progressive.jpg",
  "padded.jpg",
  "gif.gif",
  "lossy.webp",
  "lossless.webp",
  "moving.webp",
];
// The tests run from the repository's root.
const SCRIPT = join(process.cwd(), "tests/support/encode-pictures.sh");

let folder = "";
const encoded = (name: string) => new Uint8Array(readFileSync(join(folder, name)));

beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), "pictures-"));
  execFileSync(SCRIPT, [folder]);
});
afterAll(() => rmSync(folder, { recursive: true, force: true }));

test.each(ENCODED)("%s says its size", (line) => {
  const picture = encoded(line);
  expect(pictureSize(picture)).toEqual({ width: 300, height: 200 });
  expect(isShowablePicture(picture)).toBe(true);
  expect(isShowablePicture(picture.subarray(0, 20))).toBe(false);
});

/** A real PNG whose header chunk is made to declare another size. */
function pngDeclaring(width: number, height: number): Uint8Array {
  const png = encoded("png.png");
  const header = new DataView(png.buffer, png.byteOffset);
  header.setUint32(16, width);
  header.setUint32(20, height);
  return png;
}

/** A real GIF whose frame is placed far outside the screen that its header declares. */
function gifWithFrameAt(left: number, top: number): Uint8Array {
  const gif = encoded("gif.gif");
  const frame = 13 + 3 * (2 << (gif[10]! & 7));
  expect(gif[frame]).toBe(0x2c);
  const place = new DataView(gif.buffer, gif.byteOffset);
  place.setUint16(frame + 1, left, true);
  place.setUint16(frame + 3, top, true);
  return gif;
}

test.each([
  ["the largest picture", () => pngDeclaring(4096, 4096), true],
  ["one column more", () => pngDeclaring(4097, 4096), false],
  ["a PNG that declares 20000 × 20000", () => pngDeclaring(20_000, 20_000), false],
  ["no pixels", () => pngDeclaring(0, 200), false],
  ["a GIF frame far outside its screen", () => gifWithFrameAt(20_000, 20_000), false],
  ["a drawing", () => new TextEncoder().encode("<svg/>"), false],
  ["a RIFF of another kind", () => new TextEncoder().encode("RIFF\0\0\0\0WAVEfmt "), false],
])("%s", (_, picture, showable) => {
  expect(isShowablePicture(picture())).toBe(showable);
});

afterEach(() => vi.unstubAllGlobals());

/** Serves the bytes at every address, and counts the fetches. */
function serving(body: () => Uint8Array | string) {
  const fetched = vi.fn(async () => new Response(body() as BodyInit, { headers: { "content-type": "image/png" } }));
  vi.stubGlobal("fetch", fetched);
  return fetched;
}

test.each([
  ["a picture of a size to show", () => encoded("png.png"), true],
  ["a picture that declares too many pixels", () => pngDeclaring(20_000, 20_000), false],
  ["a file past the bound", () => new Uint8Array(MAX_PICTURE_BYTES + 1), false],
  ["a page of text", () => new TextEncoder().encode("<html>Not found</html>"), false],
])("the loader shows %s or its placeholder", async (name, bytes, shown) => {
  const fetched = serving(bytes);
  const address = `https://pictures.test/${encodeURIComponent(name)}.png`;
  const local = await showablePicture(address);
  expect(local === null).toBe(!shown);
  if (local) expect(local).toMatch(/^blob:/);
  expect(await showablePicture(address)).toBe(local);
  expect(fetched).toHaveBeenCalledTimes(1);
});

test("the launcher's own pictures pass as they are, since it checks them itself", async () => {
  const fetched = serving(() => "");
  expect(await showablePicture("asset://localhost/shot.png")).toBe("asset://localhost/shot.png");
  expect(await showablePicture("data:image/png;base64,AAAA")).toBe("data:image/png;base64,AAAA");
  expect(fetched).not.toHaveBeenCalled();
});
