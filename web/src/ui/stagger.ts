import { keepRules } from "@/lib";

/**
 * The class that delays an element's entrance animation by `index` steps of `stepMs`, as a rule that the page keeps
 * (see `keepRules`), for lists whose elements are made again at every showing. Under `:root` it outweighs the
 * `animation` shorthand of a page's own class, as an inline style did, whichever stylesheet the page loaded last.
 */
export function staggerClass(index: number, stepMs: number): string {
  const name = `stagger-${stepMs}`;
  keepRules(name, index + 1, (step) => `:root .${name}-${step} { animation-delay: ${step * stepMs}ms; }`);
  return `${name}-${index}`;
}
