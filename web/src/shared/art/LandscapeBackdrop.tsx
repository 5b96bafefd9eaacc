import { memo, useId, useRef, type Ref } from "react";
import { BACKDROP_HEIGHT, BACKDROP_WIDTH, backdropOf } from "./backdrop";
import "./backdrop.css";
import { useStillPicture } from "./pictures";

function VerticalGradient({ id, stops }: { id: string; stops: [offset: number, color: string][] }) {
  return (
    <linearGradient id={id} x2="0" y2="1">
      {stops.map(([offset, color]) => (
        <stop key={offset} offset={offset} stopColor={color} />
      ))}
    </linearGradient>
  );
}

interface BackdropProps {
  seed: number;
  /**
   * For art that moves above it: the landscape is shown as a picture of itself, painted once for each size, since the
   * engine paints again all that lies beneath each step of the motion.
   */
  beneathMotion?: boolean;
}

/** Hills and pines at dusk, covering the positioned parent. */
export const LandscapeBackdrop = memo(function LandscapeBackdrop({ seed, beneathMotion = false }: BackdropProps) {
  return beneathMotion ? <PicturedLandscape seed={seed} /> : <Landscape seed={seed} />;
});

function PicturedLandscape({ seed }: { seed: number }) {
  const svg = useRef<SVGSVGElement>(null);
  const picture = useStillPicture(svg);
  return (
    <>
      <Landscape seed={seed} svgRef={svg} hidden={picture !== null} />
      {picture && <img className="art-backdrop" src={picture} alt="" aria-hidden />}
    </>
  );
}

function Landscape({ seed, svgRef, hidden }: { seed: number; svgRef?: Ref<SVGSVGElement>; hidden?: boolean }) {
  const id = useId();
  const scene = backdropOf(seed);
  const paint = (name: string) => `url(#${id}${name})`;
  return (
    <svg
      ref={svgRef}
      className="art-backdrop"
      display={hidden ? "none" : undefined}
      viewBox={`0 0 ${BACKDROP_WIDTH} ${BACKDROP_HEIGHT}`}
      preserveAspectRatio="xMidYMid slice"
      aria-hidden
    >
      <defs>
        <VerticalGradient
          id={`${id}sky`}
          stops={[
            [0, "#07070b"],
            [0.45, "#120d1a"],
            [0.72, "#3a1a17"],
            [0.86, "#7a2f14"],
          ]}
        />
        <VerticalGradient
          id={`${id}far`}
          stops={[
            [0, "#2a1820"],
            [1, "#140e14"],
          ]}
        />
        <VerticalGradient
          id={`${id}middle`}
          stops={[
            [0, "#1a1116"],
            [1, "#0e0b0f"],
          ]}
        />
        <radialGradient id={`${id}glow`} cx="32%" cy="78%" r="55%">
          <stop offset="0" stopColor="#ffb31a" stopOpacity="0.55" />
          <stop offset="0.5" stopColor="#f59e0b" stopOpacity="0.12" />
          <stop offset="1" stopColor="#f59e0b" stopOpacity="0" />
        </radialGradient>
      </defs>
      <rect width={BACKDROP_WIDTH} height={BACKDROP_HEIGHT} fill={paint("sky")} />
      {scene.stars.map((star, index) => (
        <circle key={index} {...star} fill="#fff4e6" />
      ))}
      <g className="art-crescent">
        <circle cx="1190" cy="265" r="46" fill="#f5e9d6" opacity="0.9" />
        <circle cx="1210" cy="251" r="44" fill="#120d1a" opacity="0.92" />
      </g>
      <rect width={BACKDROP_WIDTH} height={BACKDROP_HEIGHT} fill={paint("glow")} />
      <path d={scene.farRidge} fill={paint("far")} />
      <path d={scene.middleRidge} fill={paint("middle")} />
      <path d={scene.farTrees} fill="#0b080b" />
      <path d={scene.nearRidge} fill="#09080a" />
      <path d={scene.nearTrees} fill="#070608" />
    </svg>
  );
}
