import { useState } from "react";
import { useMotionAllowed } from "@/state";
import { classes, Emblem } from "@/ui";
import { findArtwork } from "./artwork";
import { DrawnLandscape } from "./DrawnLandscape";
import { NEWEST_FAMILY } from "./palettes";
import "./version-art.css";

interface VersionArtProps {
  family: string;
  label?: string;
  /** A thumbnail: no overlays and no animation. */
  small?: boolean;
  wide?: boolean;
  /** Plays the animation without waiting for the pointer. */
  live?: boolean;
  /** Leaves out the shade, the emblem and the label. */
  bare?: boolean;
  /** Orvel's emblem, for a version that Orvel runs on. */
  emblem?: boolean;
  className?: string;
}

/** The picture of a version family, cropped to fill its parent. */
export function VersionArt(props: VersionArtProps) {
  const { family, label, small = false, wide = false, live, bare, emblem = true, className } = props;
  const [hovered, setHovered] = useState(false);
  const shown = family === "latest" ? NEWEST_FAMILY : family;
  const artwork = findArtwork(shown, wide);
  const motionAllowed = useMotionAllowed();
  const moving = (live || hovered) && !small && motionAllowed;
  return (
    <div
      className={classes("art", className)}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
    >
      {artwork ? <Layer src={artwork.still} /> : <DrawnLandscape family={shown} small={small} />}
      {moving && artwork?.animation && <Layer key={artwork.animation} src={artwork.animation} />}
      {!small && !bare && (
        <div className={classes("art-caption", artwork && "shaded")}>
          {emblem && <Emblem className="art-emblem" size={20} />}
          {label && (
            <span className="art-label" data-no-i18n>
              {label}
            </span>
          )}
        </div>
      )}
    </div>
  );
}

function Layer({ src }: { src: string }) {
  return <img className="art-layer" src={src} alt="" decoding="async" draggable={false} />;
}
