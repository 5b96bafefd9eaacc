import { ImageLoader } from "three";
import { pictureAddress } from "@/lib";

/**
 * Loads a picture in the cross-origin mode that lets WebGL read it. One from outside (skins, cosmetics' textures)
 * comes through the launcher, which checks its header first, as every outside picture is. A load that is still on
 * its way once `signal` aborts is left to end, and its picture is dropped.
 */
export async function loadImage(address: string, signal?: AbortSignal): Promise<HTMLImageElement> {
  const shown = pictureAddress(address);
  if (!shown) throw new Error("The picture cannot be shown.");
  const image = await new ImageLoader().setCrossOrigin("anonymous").loadAsync(shown);
  signal?.throwIfAborted();
  return image;
}
