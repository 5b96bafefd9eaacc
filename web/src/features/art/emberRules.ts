/** Each ember's place, size, life and path, as rules of the page's stylesheet (see `keepRules`). */
import { keepRules } from "@/lib";

/** The share of a turn between one ember's numbers and the next's, which spreads them without a visible pattern. */
const GOLDEN = 0.618034;

const share = (ember: number, salt: number) => (ember * GOLDEN + salt) % 1;

function emberRule(ember: number): string {
  const life = 7 + share(ember, 0.31) * 9;
  const declarations = [
    `left: ${share(ember, 0) * 100}%`,
    `animation-duration: ${life.toFixed(2)}s`,
    `animation-delay: ${(-share(ember, 0.57) * life).toFixed(2)}s`,
    `--ember-size: ${(6 + share(ember, 0.13) * 14).toFixed(1)}px`,
    `--ember-climb: ${(-45 - share(ember, 0.79) * 55).toFixed(0)}cqh`,
    `--ember-drift: ${((share(ember, 0.43) - 0.5) * 60).toFixed(0)}px`,
  ];
  return `.art-ember.ember-${ember} { ${declarations.join("; ")}; }`;
}

/** The class of ember number `ember`, counted from 0, once the page holds its rule. */
export function emberClass(ember: number, count: number): string {
  keepRules("embers", count, emberRule);
  return `art-ember ember-${ember}`;
}
