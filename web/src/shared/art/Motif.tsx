import { WIDTH } from "./landscape";
import type { MotifName } from "./palettes";
import { Sprite } from "./Sprite";

const CONCRETE_COLOURS = ["#ef4444", "#f59e0b", "#22c55e", "#3b82f6", "#a855f7"];

/** What stands in the middle of a drawn landscape. */
export function Motif({ name, accent }: { name: MotifName; accent: string }) {
  switch (name) {
    case "swords":
      return (
        <>
          <Sprite name="sword" x={42} y={86} size={36} />
          <g transform={`translate(${WIDTH} 0) scale(-1 1)`}>
            <Sprite name="sword" x={42} y={86} size={36} />
          </g>
        </>
      );
    case "pickaxe":
      return <Sprite name="pick" x={44} y={84} size={32} />;
    case "trial":
      return (
        <>
          <rect x="46" y="92" width="28" height="28" fill="#2b3338" />
          <rect x="53" y="99" width="14" height="14" fill={accent} />
          <Sprite name="key" x={51} y={69} size={20} />
        </>
      );
    case "cherry":
      return (
        <>
          <rect x="57" y="96" width="6" height="26" fill="#3b2028" />
          <rect x="38" y="84" width="44" height="14" fill="#f59ac6" />
          <rect x="46" y="74" width="28" height="10" fill="#ffb3d9" />
          <Sprite name="blossom" x={24} y={100} size={14} />
          <Sprite name="blossom" x={82} y={96} size={14} />
        </>
      );
    case "nether":
      return (
        <>
          <rect x="45" y="82" width="30" height="40" fill="#150c22" />
          <rect x="51" y="88" width="18" height="28" fill="#9333ea" />
        </>
      );
    case "concrete":
      return CONCRETE_COLOURS.map((colour, block) => (
        <rect key={colour} x={30 + block * 12} y={110 - (block % 2) * 12} width="12" height="12" fill={colour} />
      ));
    case "spark":
      return [0, 1, 2].map((spark) => (
        <rect key={spark} x={46 + spark * 11} y={108 - spark * 10} width="6" height="6" fill={accent} />
      ));
  }
}
