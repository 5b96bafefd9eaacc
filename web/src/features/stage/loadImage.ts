import { ImageLoader } from "three";
import { fetchShowablePicture, isOutsideAddress } from "@/lib";

const load = (address: string) => new ImageLoader().setCrossOrigin("anonymous").loadAsync(address);

/**
 * Loads a picture in the cross-origin mode that lets WebGL read it. One from outside (skins, cosmetics' textures) is
 * checked from its header first, as every outside picture is, and its request ends once `signal` aborts.
 */
export async function loadImage(address: string, signal?: AbortSignal): Promise<HTMLImageElement> {
  if (!isOutsideAddress(address)) return load(address);
  const local = URL.createObjectURL(await fetchShowablePicture(address, signal));
  try {
    return await load(local);
  } finally {
    URL.revokeObjectURL(local);
  }
}
