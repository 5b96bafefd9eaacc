import { expect, test } from "vitest";
import { isShowablePng } from "./pictures";

/** The signature and header chunk of a PNG that declares this size; nothing a header check reads lies beyond. */
function pngDeclaring(width: number, height: number, name = "IHDR"): Uint8Array {
  const bytes = new Uint8Array(33);
  bytes.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
  bytes.set(new TextEncoder().encode(name), 12);
  const header = new DataView(bytes.buffer);
  header.setUint32(16, width);
  header.setUint32(20, height);
  return bytes;
}

test.each([
  ["a skin", pngDeclaring(64, 64), true],
  ["the largest picture", pngDeclaring(4096, 4096), true],
  ["one row more", pngDeclaring(4096, 4097), false],
  ["a picture that declares 20000 × 20000", pngDeclaring(20_000, 20_000), false],
  ["no pixels", pngDeclaring(0, 64), false],
  ["another chunk first", pngDeclaring(64, 64, "tEXt"), false],
  ["a header cut short", pngDeclaring(64, 64).subarray(0, 23), false],
  ["a GIF", new TextEncoder().encode("GIF89a@\u0000@\u0000"), false],
])("%s", (_, bytes, showable) => {
  expect(isShowablePng(bytes)).toBe(showable);
});
