/** Each ember's place and size, as rules of the page's stylesheet (see `keepRules`), and its path and life. */
import { keepRules, SECOND } from "@/lib";
import type { Loop } from "./keptElements";

/** The share of a turn between one ember's numbers and the next's, which spreads them without a visible pattern. */
const GOLDEN = 0.618034;

const share = (ember: number, salt: number) => (ember * GOLDEN + salt) % 1;

function emberRule(ember: number): string {
  const declarations = [
    `left: ${share(ember, 0) * 100}%`,
    `--ember-size: ${(6 + share(ember, 0.13) * 14).toFixed(1)}px`,
  ];
  return `.art-ember.ember-${ember} { ${declarations.join("; ")}; }`;
}

/** The class of ember number `ember`, counted from 0, once the page holds its rule. */
export function emberClass(ember: number, count: number): string {
  keepRules("embers", count, emberRule);
  return `art-ember ember-${ember}`;
}

/** Ember number `ember` rises by a share of the parent's height, drifting aside and back, and fades out at the top. */
export function emberLoop(ember: number): Loop {
  const lifeMs = (7 + share(ember, 0.31) * 9) * SECOND;
  const climb = -45 - Math.round(share(ember, 0.79) * 55);
  const drift = Math.round((share(ember, 0.43) - 0.5) * 60);
  return {
    keyframes: [
      { offset: 0, transform: "translate(0, 0)", opacity: 0 },
      { offset: 0.1, opacity: 0.85 },
      { offset: 0.5, transform: `translate(${drift}px, ${climb / 2}cqh)` },
      { offset: 1, transform: `translate(0, ${climb}cqh)`, opacity: 0 },
    ],
    durationMs: lifeMs,
    startMs: share(ember, 0.57) * lifeMs,
  };
}
