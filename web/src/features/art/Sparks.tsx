import { useRef } from "react";
import { useMotionReduced } from "@/state";
import { emberClass } from "./emberRules";
import { useSteppedMotion } from "./steppedMotion";
import "./sparks.css";

/**
 * `density` embers that rise through the positioned parent. They are styled elements that the engine animates: a
 * canvas redrawn in every frame left the web process about a megabyte larger each time Home was shown. They rise in
 * steps, like all ambient motion, and there are none while motion is reduced. Each ember's own numbers come from the
 * page's stylesheet (`emberRules.ts`), not from an inline style.
 */
export function Sparks({ density }: { density: number }) {
  const root = useRef<HTMLDivElement>(null);
  const reduced = useMotionReduced();
  useSteppedMotion(root);
  if (reduced) return null;
  return (
    <div ref={root} className="art-sparks" aria-hidden>
      {Array.from({ length: density }, (_, ember) => (
        <i key={ember} className={emberClass(ember, density)} />
      ))}
    </div>
  );
}
