import { ImageLoader } from "three";

/** Loads a picture in the cross-origin mode that lets WebGL read it. */
export function loadImage(address: string): Promise<HTMLImageElement> {
  return new ImageLoader().setCrossOrigin("anonymous").loadAsync(address);
}
