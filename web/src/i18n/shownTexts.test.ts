import { parseAst } from "rolldown/parseAst";
import { describe, expect, it } from "vitest";
import { createTranslator } from "./table";
import { loadTable } from "./tables";

/** The pages' sources by their path, without tests and what only tests and fixtures use. */
const SOURCES = import.meta.glob<string>(
  ["../**/*.{ts,tsx}", "!../**/*.test.*", "!../**/testing*", "!../**/fixtures*"],
  {
    query: "?raw",
    import: "default",
    eager: true,
  },
);
const LANGUAGES = ["de", "es", "fr", "pt"];

/** The attributes that the translator replaces, and the props that the building blocks show as text. */
const SHOWN_PROPS = new Set(["title", "placeholder", "aria-label", "label", "text", "hint", "description"]);
/** The keys of a row's words where a row's texts are an object's: its title or label, and its hint. */
const ROW_TEXT_KEYS = new Set(["title", "label", "hint"]);
/** What makes an object one of a list's rows, whose words are shown. */
const ROW_NAME_KEYS = new Set(["title", "label"]);
/** Calls whose leading arguments are shown: a toast's title and body, a failure's title. */
const SHOWN_ARGUMENTS = new Map([
  ["toast", [0, 1]],
  ["toastError", [0]],
  ["run", [0]],
  ["copyWithToast", [1, 2]],
]);

/** What every language writes the same: names, codes, units and samples of what the player types. */
const SAME_IN_EVERY_LANGUAGE = new Set([
  "+{} XP{}",
  "-XX:+AlwaysPreTouch",
  "-XX:+UseStringDeduplication",
  "/link {}",
  "ABC123",
  "CPS",
  "Java",
  "Orvel API",
  "Orvel Launcher {}",
  "Orvel+",
  "PvP 1.8.9",
  "TAG",
  "ULMAR-XXXX",
  "{} ms",
  "{}/{} min",
  "{} Forge",
  "{} Mbps",
  "Orvel {}",
  "PayPal",
  // Each language by its own name.
  "Deutsch",
  "English",
  "Español",
  "Français",
  "Português",
]);

/** The stages that the native side reports while it installs, which the pages show as they come. */
const NATIVE_STAGES = [
  "Reading version",
  "Downloading Minecraft files",
  "Preparing native libraries",
  "Downloading Java {}",
  "Downloading Java {} compatibility runtime",
  "Downloading Zulu Java {} compatibility runtime",
  "Minecraft base installed",
  "Downloading Forge installer",
  "Installing Forge",
  "Downloading Forge libraries",
  "Forge profile installed",
  "Downloading Fabric libraries",
  "Downloading Legacy Fabric libraries",
  "Loader profile installed",
  "Reading Orvel client manifest",
  "Downloading Orvel client",
  "Orvel client installed",
  "Downloading mod",
  "Downloading shader pack",
];

interface Node {
  type: string;
  start: number;
  [key: string]: unknown;
}

const isNode = (value: unknown): value is Node =>
  typeof value === "object" && value !== null && typeof (value as Node).type === "string";

/** A text as the tables key it: a template's variable parts as "{}". */
function textsOf(node: unknown): string[] {
  if (!isNode(node)) return [];
  if (node.type === "Literal" && typeof node.value === "string") return [node.value];
  if (node.type === "TemplateLiteral") {
    const quasis = node.quasis as { value: { cooked: string } }[];
    return [quasis.map(({ value }) => value.cooked).join("{}")];
  }
  if (node.type === "ConditionalExpression") return [...textsOf(node.consequent), ...textsOf(node.alternate)];
  if (node.type === "LogicalExpression") return textsOf(node.right);
  return [];
}

const calleeName = (callee: Node) =>
  (callee.type === "MemberExpression" ? (callee.property as Node).name : callee.name) as string;

const keyOf = (property: Node) => {
  const key = property.key as Node | undefined;
  return (key?.name ?? key?.value) as string;
};

const hasAttribute = (element: Node, name: string) =>
  ((element.openingElement as Node).attributes as Node[]).some((attribute) => (attribute.name as Node)?.name === name);

/** The texts that a node shows, without those inside an element marked as player data. */
function shownTexts(node: Node, found: string[]) {
  if (node.type === "JSXElement" && hasAttribute(node, "data-no-i18n")) return;
  if (node.type === "JSXText") found.push(node.value as string);
  if (node.type === "JSXElement") {
    for (const child of node.children as Node[]) {
      if (child.type === "JSXExpressionContainer") found.push(...textsOf(child.expression));
    }
  }
  if (node.type === "JSXAttribute" && SHOWN_PROPS.has((node.name as Node).name as string)) {
    const value = node.value as Node | null;
    found.push(...textsOf(value?.type === "JSXExpressionContainer" ? value.expression : value));
  }
  // The words of rows kept apart from the markup that shows them, such as the Settings page's: an object with a title
  // or a label.
  if (node.type === "ObjectExpression") {
    const rowTexts = (node.properties as Node[]).filter((property) => ROW_TEXT_KEYS.has(keyOf(property)));
    if (rowTexts.some((property) => ROW_NAME_KEYS.has(keyOf(property)))) {
      for (const property of rowTexts) found.push(...textsOf(property.value));
    }
  }
  if (node.type === "CallExpression") {
    const shown = SHOWN_ARGUMENTS.get(calleeName(node.callee as Node)) ?? [];
    for (const index of shown) found.push(...textsOf((node.arguments as Node[])[index]));
  }
  for (const value of Object.values(node)) {
    for (const child of Array.isArray(value) ? value : [value]) if (isNode(child)) shownTexts(child, found);
  }
}

/** Every text of the pages, each with the first place it is shown. */
function textsOfThePages(): Map<string, string> {
  const texts = new Map<string, string>();
  for (const [file, code] of Object.entries(SOURCES)) {
    const found: string[] = [];
    shownTexts(parseAst(code, { lang: file.endsWith("x") ? "tsx" : "ts" }, file) as unknown as Node, found);
    for (const text of found.map((shown) => shown.replace(/\s+/g, " ").trim())) {
      if (/[A-Za-z]{2}/.test(text) && !texts.has(text)) texts.set(text, file);
    }
  }
  return texts;
}

describe.each(LANGUAGES)("in %s", (language) => {
  it("every text that the pages show has a row", async () => {
    const missing: string[] = [];
    let place = "";
    const translate = createTranslator(await loadTable(language), (text) => missing.push(`${place}: ${text}`));
    const nativeStages = NATIVE_STAGES.map((stage): [string, string] => [stage, "an install's stage"]);
    for (const [text, file] of [...textsOfThePages(), ...nativeStages]) {
      if (SAME_IN_EVERY_LANGUAGE.has(text)) continue;
      place = file;
      // A variable part as it shows: a number, which needs no row of its own.
      translate(text.replaceAll("{}", "7"));
    }
    expect(textsOfThePages().size).toBeGreaterThan(1000);
    expect(missing).toEqual([]);
  });
});
