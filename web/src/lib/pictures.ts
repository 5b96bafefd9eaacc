import { pictureSize } from "./pictureSize";

/**
 * The most pixels that a picture from outside may declare before the page decodes it, as the launcher holds them:
 * the page decodes a picture whole, at four bytes a pixel, whatever the size of its file.
 */
export const MAX_PICTURE_PIXELS = 4096 * 4096;

/** Whether the bytes are a PNG, GIF, JPEG or WebP whose header declares a size that the page may decode. */
export function isShowablePicture(bytes: Uint8Array): boolean {
  const size = pictureSize(bytes);
  return !!size && size.width > 0 && size.height > 0 && size.width * size.height <= MAX_PICTURE_PIXELS;
}
