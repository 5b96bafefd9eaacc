import { useId } from "react";
import { HEIGHT, landscapeOf, SOIL_TOP, WIDTH } from "./landscape";
import { Motif } from "./Motif";
import { paletteOf } from "./palettes";

const GRASS_DEPTH = 6;

/** The picture of a family that has no rendered artwork. */
export function DrawnLandscape({ family, small }: { family: string; small: boolean }) {
  const id = useId();
  const palette = paletteOf(family);
  const { stars, farRidge, nearRidge, patches } = landscapeOf(family);
  const [farColour, nearColour] = palette.hills;
  const [grass, soil] = palette.ground;
  return (
    <svg
      className="art-layer"
      viewBox={`0 0 ${WIDTH} ${HEIGHT}`}
      preserveAspectRatio="xMidYMid slice"
      shapeRendering="crispEdges"
      aria-hidden
    >
      <linearGradient id={`${id}sky`} x2="0" y2="1">
        <stop stopColor={palette.sky[0]} />
        <stop offset="1" stopColor={palette.sky[1]} />
      </linearGradient>
      <radialGradient id={`${id}glow`}>
        <stop stopColor={palette.sun} stopOpacity="0.9" />
        <stop offset="1" stopColor={palette.sun} stopOpacity="0" />
      </radialGradient>
      <linearGradient id={`${id}shade`} x2="0" y2="1">
        <stop offset="0.55" stopOpacity="0" />
        <stop offset="1" stopOpacity="0.55" />
      </linearGradient>
      <rect width={WIDTH} height={HEIGHT} fill={`url(#${id}sky)`} />
      {palette.night && stars.map((star, index) => <rect key={index} {...star} width="1.2" height="1.2" fill="#fff" />)}
      <circle cx="88" cy="44" r="30" fill={`url(#${id}glow)`} />
      <rect x="80" y="36" width="16" height="16" fill={palette.sun} />
      <path d={farRidge} fill={farColour} />
      <path d={nearRidge} fill={nearColour} />
      {!small && <Motif name={palette.motif} accent={palette.accent} />}
      <rect y={SOIL_TOP - GRASS_DEPTH} width={WIDTH} height={GRASS_DEPTH} fill={grass} />
      <rect y={SOIL_TOP} width={WIDTH} height={HEIGHT - SOIL_TOP} fill={soil} />
      {patches.map((patch) => (
        <rect key={patch.x} {...patch} width="8" height="4" opacity="0.18" />
      ))}
      <rect width={WIDTH} height={HEIGHT} fill={`url(#${id}shade)`} />
    </svg>
  );
}
