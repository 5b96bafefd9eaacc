import { ImageLoader } from "three";
import { isShowablePng } from "@/lib";

const load = (address: string) => new ImageLoader().setCrossOrigin("anonymous").loadAsync(address);

/**
 * Loads a picture in the cross-origin mode that lets WebGL read it. One from the network (skins, cosmetics' textures)
 * is measured by its header first, and refused when it is no PNG or declares too many pixels to decode.
 */
export async function loadImage(address: string): Promise<HTMLImageElement> {
  if (!/^https?:/i.test(address)) return load(address);
  const response = await fetch(address, { mode: "cors", credentials: "omit" });
  if (!response.ok) throw new Error(`The picture could not be fetched (HTTP ${response.status}).`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  if (!isShowablePng(bytes)) throw new Error("The picture is too large to show.");
  const local = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
  try {
    return await load(local);
  } finally {
    URL.revokeObjectURL(local);
  }
}
