/**
 * The most pixels that a picture from outside may declare before the page decodes it, as the launcher holds them:
 * the page decodes a picture whole, at four bytes a pixel, whatever the size of its file.
 */
export const MAX_PICTURE_PIXELS = 4096 * 4096;

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const HEADER_NAME_AT = 12;
const WIDTH_AT = 16;
const HEIGHT_AT = 20;

/** Whether the bytes are a PNG whose header declares a size that the page may decode. */
export function isShowablePng(bytes: Uint8Array): boolean {
  if (bytes.length < HEIGHT_AT + 4 || PNG_SIGNATURE.some((byte, index) => bytes[index] !== byte)) return false;
  if (new TextDecoder().decode(bytes.subarray(HEADER_NAME_AT, WIDTH_AT)) !== "IHDR") return false;
  const header = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const [width, height] = [header.getUint32(WIDTH_AT), header.getUint32(HEIGHT_AT)];
  return width > 0 && height > 0 && width * height <= MAX_PICTURE_PIXELS;
}
