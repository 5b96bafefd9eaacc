/**
 * Rules that the page's stylesheet is given once and keeps, for numbers that differ from one element to the next.
 * This engine does not free an animated element once its inline style has been set, nor any element whose inline style
 * holds a custom property, so decoration that is made again at every showing of a page takes its numbers from here.
 */
const kept = new Map<string, { sheet: HTMLStyleElement; count: number }>();
/** The class of each value that `keptValueClass` was asked for, by property and value. */
const valueClasses = new Map<string, string>();
let valueSheet: HTMLStyleElement | undefined;
/** What a value may hold, so that none, such as a clan's color from the service, can end its rule and start another. */
const PLAIN_VALUE = /^[#\w\s.,()%+-]+$/;

function newSheet(): HTMLStyleElement {
  return document.head.appendChild(document.createElement("style"));
}

/** Makes sure that the page holds `ruleOf(index)` for every index below `count` of the decoration named `name`. */
export function keepRules(name: string, count: number, ruleOf: (index: number) => string): void {
  const rules = kept.get(name) ?? { sheet: newSheet(), count: 0 };
  kept.set(name, rules);
  if (count <= rules.count) return;
  const added = Array.from({ length: count - rules.count }, (_, index) => ruleOf(rules.count + index));
  rules.sheet.append(`${added.join("\n")}\n`);
  rules.count = count;
}

/**
 * A class that sets the custom property `property` to `value`, from a rule that the page keeps, for a value that
 * differs from one element to the next but is one of a few: a clan's color, where a tab's underline slides in from.
 * Answers no class for a value that is not plain CSS.
 */
export function keptValueClass(property: `--${string}`, value: string): string | undefined {
  if (!PLAIN_VALUE.test(value)) return undefined;
  const key = `${property}: ${value}`;
  const known = valueClasses.get(key);
  if (known) return known;
  const name = `kept-value-${valueClasses.size}`;
  valueSheet ??= newSheet();
  valueSheet.append(`:root .${name} { ${key}; }\n`);
  valueClasses.set(key, name);
  return name;
}
