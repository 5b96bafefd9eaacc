import { useMemo, useRef, type CSSProperties } from "react";
import { useMotionReduced } from "@/state";
import { useSteppedMotion } from "./steppedMotion";
import "./sparks.css";

/** The share of a turn between one ember's numbers and the next's, which spreads them without a visible pattern. */
const GOLDEN = 0.618034;

const share = (ember: number, salt: number) => (ember * GOLDEN + salt) % 1;

/** Where each ember starts, how large it is, how long it lives and how far it climbs and drifts. */
function embersOf(density: number): CSSProperties[] {
  return Array.from({ length: density }, (_, ember) => {
    const life = 7 + share(ember, 0.31) * 9;
    return {
      left: `${share(ember, 0) * 100}%`,
      animationDuration: `${life.toFixed(2)}s`,
      animationDelay: `${(-share(ember, 0.57) * life).toFixed(2)}s`,
      "--ember-size": `${(6 + share(ember, 0.13) * 14).toFixed(1)}px`,
      "--ember-climb": `${(-45 - share(ember, 0.79) * 55).toFixed(0)}cqh`,
      "--ember-drift": `${((share(ember, 0.43) - 0.5) * 60).toFixed(0)}px`,
    } as CSSProperties;
  });
}

/**
 * `density` embers that rise through the positioned parent. They are styled elements that the engine animates: a
 * canvas redrawn in every frame left the web process about a megabyte larger each time Home was shown. They rise in
 * steps, like all ambient motion, and there are none while motion is reduced.
 */
export function Sparks({ density }: { density: number }) {
  const root = useRef<HTMLDivElement>(null);
  const reduced = useMotionReduced();
  const embers = useMemo(() => embersOf(density), [density]);
  useSteppedMotion(root);
  if (reduced) return null;
  return (
    <div ref={root} className="art-sparks" aria-hidden>
      {embers.map((style, ember) => (
        <i key={ember} className="art-ember" style={style} />
      ))}
    </div>
  );
}
