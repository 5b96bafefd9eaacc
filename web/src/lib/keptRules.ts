/**
 * Rules that the page's stylesheet is given once and keeps, for numbers that differ from one element to the next.
 * This engine does not free an animated element once its inline style has been set, nor any element whose inline style
 * holds a custom property, so decoration that is made again at every showing of a page takes its numbers from here.
 */
const kept = new Map<string, { sheet: HTMLStyleElement; count: number }>();

/** Makes sure that the page holds `ruleOf(index)` for every index below `count` of the decoration named `name`. */
export function keepRules(name: string, count: number, ruleOf: (index: number) => string): void {
  const rules = kept.get(name) ?? { sheet: document.head.appendChild(document.createElement("style")), count: 0 };
  kept.set(name, rules);
  if (count <= rules.count) return;
  const added = Array.from({ length: count - rules.count }, (_, index) => ruleOf(rules.count + index));
  rules.sheet.append(`${added.join("\n")}\n`);
  rules.count = count;
}
