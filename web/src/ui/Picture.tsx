import type { ImgHTMLAttributes, ReactNode } from "react";
import { usePicture } from "@/lib";

interface PictureProps extends Omit<ImgHTMLAttributes<HTMLImageElement>, "src"> {
  src: string | null | undefined;
  /** Shown while a picture from outside is checked, and in place of one that is refused. */
  fallback?: ReactNode;
}

/** An image element of a picture that may come from outside, shown once its header has been checked. */
export function Picture({ src, fallback = null, alt = "", ...shown }: PictureProps) {
  const checked = usePicture(src);
  return checked ? <img src={checked} alt={alt} {...shown} /> : fallback;
}

/** The CSS background of a picture that may come from outside, once its header has been checked. */
export function usePictureBackground(address: string | null | undefined): { backgroundImage: string } | undefined {
  const checked = usePicture(address);
  return checked ? { backgroundImage: `url(${JSON.stringify(checked)})` } : undefined;
}
