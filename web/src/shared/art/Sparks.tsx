import { useRef } from "react";
import { useMotionReduced } from "@/state";
import { emberClass, emberLoop } from "./emberRules";
import { elementsOf, loop, useKeptElements } from "./keptElements";
import { useSteppedMotion } from "./steppedMotion";
import "./sparks.css";

function embers(density: number): Element[] {
  const markup = Array.from({ length: density }, (_, ember) => `<i class="${emberClass(ember, density)}"></i>`);
  const elements = elementsOf(markup.join(""));
  elements.forEach((element, ember) => loop(element, emberLoop(ember)));
  return elements;
}

function Embers({ density }: { density: number }) {
  const root = useRef<HTMLDivElement>(null);
  useKeptElements(root, `embers-${density}`, () => embers(density));
  useSteppedMotion(root);
  return <div ref={root} className="art-sparks" aria-hidden />;
}

/**
 * `density` embers that rise through the positioned parent. They are styled elements that the engine animates: a
 * canvas redrawn in every frame left the web process about a megabyte larger each time Home was shown. They rise in
 * steps, like all ambient motion, and there are none while motion is reduced. Each ember's place and size come from the
 * page's stylesheet and its path from script (`emberRules.ts`), not from an inline style, and the embers are made once,
 * with their animations, and kept (`keptElements.ts`).
 */
export function Sparks({ density }: { density: number }) {
  const reduced = useMotionReduced();
  return reduced ? null : <Embers density={density} />;
}
