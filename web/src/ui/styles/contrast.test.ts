import { expect, test } from "vitest";
import tokenSheet from "./tokens.css?raw";

/** What normal text needs against what is behind it. */
const MIN_CONTRAST = 4.5;

/** Every style sheet of the pages, by its path. */
const SHEETS = import.meta.glob<string>("../../**/*.css", { query: "?raw", import: "default", eager: true });
const TEXT_TOKENS = ["--text", "--muted", "--faint", "--ok", "--warn", "--bad", "--orvel", "--r-rare", "--r-epic"];
const SURFACE_TOKENS = ["--bg", "--bg-2", "--surface", "--page", "--surface-2", "--surface-3"];
const ORVEL_FILLS = ["--orvel", "--orvel-soft", "--orvel-dark"];

const tokens = new Map(
  [...tokenSheet.matchAll(/(--[\w-]+):\s*(#[0-9a-f]{6})\s*;/gi)].map(([, name, value]) => [name!, value!]),
);

/** An opaque colour as "#rrggbb", or none for what cannot be known here: translucent colours, gradients, keywords. */
function colourOf(value: string | undefined): string | undefined {
  const text = value?.trim() ?? "";
  const token = /^var\((--[\w-]+)(?:,\s*(.+))?\)$/.exec(text);
  if (token) return tokens.get(token[1]!) ?? colourOf(token[2]);
  if (/^#[0-9a-f]{6}$/i.test(text)) return text.toLowerCase();
  if (/^#[0-9a-f]{3}$/i.test(text)) return `#${[...text.slice(1)].map((digit) => digit + digit).join("")}`;
  return undefined;
}

function luminance(colour: string): number {
  const channels = [1, 3, 5].map((start) => parseInt(colour.slice(start, start + 2), 16) / 255);
  const [r, g, b] = channels.map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
  return 0.2126 * r! + 0.7152 * g! + 0.0722 * b!;
}

function contrast(a: string, b: string): number {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light! + 0.05) / (dark! + 0.05);
}

/** A colour as it stands, or a token's; a token that the theme lacks is a fault of the test. */
function token(name: string): string {
  const colour = name.startsWith("#") ? name : tokens.get(name);
  if (!colour) throw new Error(`The theme has no colour ${name}.`);
  return colour;
}
const surfaces = SURFACE_TOKENS.map(token);
const darkestSurface = Math.max(...surfaces.map(luminance));

interface Pair {
  where: string;
  text: string;
  behind: string;
}

/**
 * The pairs that the style sheets state: a rule's text colour against its own background, or, for a light text with
 * none, against every surface of the theme. A dark text without a background of its own sits on a fill set elsewhere.
 */
function statedPairs(): Pair[] {
  return Object.entries(SHEETS).flatMap(([file, sheet]) => {
    const css = sheet.replace(/\/\*[\s\S]*?\*\//g, "");
    return [...css.matchAll(/([^{}]+)\{([^{}]*)\}/g)].flatMap(([, selector, body]) => {
      const declarations = new Map(
        [...body!.matchAll(/([\w-]+)\s*:\s*([^;]+)/g)].map(([, name, value]) => [name!, value!]),
      );
      const text = colourOf(declarations.get("color"));
      if (!text) return [];
      const where = `${file} ${selector!.trim().replace(/\s+/g, " ")}`;
      const fill = colourOf(declarations.get("background") ?? declarations.get("background-color"));
      if (fill) return [{ where, text, behind: fill }];
      return luminance(text) > darkestSurface ? surfaces.map((behind) => ({ where, text, behind })) : [];
    });
  });
}

const themePairs = (): Pair[] => [
  ...TEXT_TOKENS.flatMap((text) => SURFACE_TOKENS.map((behind) => ({ where: `${text} on ${behind}`, text, behind }))),
  ...ORVEL_FILLS.map((behind) => ({ where: `--on-orvel on ${behind}`, text: "--on-orvel", behind })),
];

test("every text stands out from what is behind it", () => {
  const pairs = [...themePairs(), ...statedPairs()];
  const weakest = new Map<string, number>();
  for (const { where, text, behind } of pairs) {
    const ratio = contrast(token(text), token(behind));
    if (ratio < Math.min(MIN_CONTRAST, weakest.get(where) ?? Infinity)) weakest.set(where, ratio);
  }
  expect(pairs.length).toBeGreaterThan(100);
  expect([...weakest].map(([where, ratio]) => `${where}: ${ratio.toFixed(2)}`)).toEqual([]);
});
