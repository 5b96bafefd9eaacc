import { useRef } from "react";
import { keepRules, SECOND } from "@/lib";
import { elementsOf, type Loop, loop, useKeptElements } from "./keptElements";
import type { Season } from "./seasons";
import { useSteppedMotion } from "./steppedMotion";
import "./seasons.css";

const FLAKES = 34;

function flakeRule(flake: number): string {
  const declarations = [
    `left: ${(flake * 37) % 100}%`,
    `width: ${2 + (flake % 3)}px`,
    `opacity: ${0.35 + (flake % 4) * 0.15}`,
  ];
  return `.season-flake.flake-${flake} { ${declarations.join("; ")}; }`;
}

/** A flake falls by the height of the decorations, drifting aside. */
function flakeLoop(flake: number): Loop {
  return {
    keyframes: [{ transform: "translateY(-4px)" }, { transform: "translate(18px, 100cqh)" }],
    durationMs: (9 + (flake % 5) * 1.5) * SECOND,
    startMs: ((flake * 1.1) % 12) * SECOND,
  };
}

const BATS = [
  "top: 14%; left: 62%; width: 30px; animation-duration: 9s",
  "top: 30%; left: 76%; width: 22px; animation-duration: 7s; animation-delay: -3s",
  "top: 20%; left: 34%; width: 18px; animation-duration: 11s; animation-delay: -6s",
  "top: 40%; left: 18%; width: 24px; animation-duration: 8s; animation-delay: -2s",
];

const batRule = (bat: number) => `.season-bat.bat-${bat} { ${BATS[bat]}; }`;

function halloween(): Element[] {
  keepRules("bats", BATS.length, batRule);
  const bats = BATS.map(
    (_, bat) =>
      `<svg class="season-bat bat-${bat}" viewBox="0 0 24 12">` +
      `<path d="M0 3q5-4 10 1V1l2 2 2-2v3q5-5 10-1-4 1-4 5-3-2-5 1l-3 3-3-3Q7 6 4 8q0-4-4-5Z"/></svg>`,
  );
  return elementsOf(
    `<div class="season-moon"></div>` +
      `<svg class="season-web" viewBox="0 0 100 100"><path d="M0 0 98 14M0 0l82 50M0 0l50 82M0 0l14 98"/>` +
      `<path d="M28 4q-7 4-5 10-8 1-9 9-6-2-10 5M56 8q-14 8-9 21-16 2-18 18-13-5-21 9` +
      `M84 12q-21 12-14 31-24 3-27 27-19-7-31 14"/></svg>` +
      `${bats.join("")}<div class="season-fog"></div>`,
  );
}

function winter(): Element[] {
  keepRules("flakes", FLAKES, flakeRule);
  const flakes = Array.from({ length: FLAKES }, (_, flake) => `<i class="season-flake flake-${flake}"></i>`);
  const elements = elementsOf(`${flakes.join("")}<div class="season-frost"></div>`);
  elements.slice(0, FLAKES).forEach((element, flake) => loop(element, flakeLoop(flake)));
  return elements;
}

/**
 * Dresses its positioned parent for the season, with elements made once for each season and kept (`keptElements.ts`).
 * The snowflakes' animations are made by script with them; Halloween's few keep their rules in the stylesheet.
 */
export function SeasonDecorations({ season }: { season: Season }) {
  const root = useRef<HTMLDivElement>(null);
  useKeptElements(root, season, season === "halloween" ? halloween : winter);
  useSteppedMotion(root);
  return <div ref={root} className="season-decorations" aria-hidden />;
}
