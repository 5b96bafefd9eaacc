import { type ImgHTMLAttributes, type ReactNode, useState } from "react";
import { usePicture } from "@/lib";

interface PictureProps extends Omit<ImgHTMLAttributes<HTMLImageElement>, "src"> {
  src: string | null | undefined;
  /** Shown in place of a picture that is refused or cannot be loaded. */
  fallback?: ReactNode;
}

/** An image element of a picture that may come from outside, which the launcher serves once it has checked it. */
export function Picture({ src, fallback = null, alt = "", onError, ...shown }: PictureProps) {
  const address = usePicture(src);
  const [failed, setFailed] = useState<string>();
  if (!address || address === failed) return fallback;
  const fail: PictureProps["onError"] = (event) => {
    setFailed(address);
    onError?.(event);
  };
  return <img src={address} alt={alt} onError={fail} {...shown} />;
}

/** The CSS background of a picture that may come from outside, which the launcher serves once it has checked it. */
export function usePictureBackground(address: string | null | undefined): { backgroundImage: string } | undefined {
  const checked = usePicture(address);
  return checked ? { backgroundImage: `url(${JSON.stringify(checked)})` } : undefined;
}
