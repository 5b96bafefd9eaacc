/** Translates the document in place, so that components need no translation calls. */
import type { Translator } from "./table";

const ATTRIBUTES = ["placeholder", "title", "aria-label"];
const UNTRANSLATED = "[data-no-i18n], script, style, code, pre, [contenteditable='true']";
/** What the player types is theirs, but the box's placeholder is ours. */
const UNTRANSLATED_TEXT = `${UNTRANSLATED}, textarea`;

const CONTEXT = "data-i18n-context";

/** The English source of every text node and attribute that shows something else. */
const translated = new WeakMap<Text | Attr, { source: string; shown: string }>();

function translateValue(node: Text | Attr, translate: Translator) {
  const current = node.nodeValue ?? "";
  const last = translated.get(node);
  // Anything but what we last showed is new English, written by the page.
  const source = last?.shown === current ? last.source : current;
  const element = node instanceof Text ? node.parentElement : node.ownerElement;
  const context = element?.closest(`[${CONTEXT}]`)?.getAttribute(CONTEXT) ?? undefined;
  const shown = translate(source, context);
  if (shown === source) translated.delete(node);
  else translated.set(node, { source, shown });
  if (shown !== current) node.nodeValue = shown;
}

/** A text node's text or an element's attributes, without its children. */
function translateNode(node: Node, translate: Translator) {
  if (node instanceof Text) {
    if (!node.parentElement?.closest(UNTRANSLATED_TEXT)) translateValue(node, translate);
  } else if (node instanceof Element) {
    const attributes = ATTRIBUTES.flatMap((name) => node.getAttributeNode(name) ?? []);
    if (attributes.length === 0 || node.closest(UNTRANSLATED)) return;
    attributes.forEach((attribute) => translateValue(attribute, translate));
  }
}

function translateTree(root: Node, translate: Translator) {
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node: Node | null = root; node; node = walker.nextNode()) translateNode(node, translate);
}

let observer: MutationObserver | undefined;

/** Translates everything now, and whatever the pages write from now on. Null restores English and stops watching. */
export function translateDocument(translate: Translator | null) {
  observer?.disconnect();
  translateTree(document.body, translate ?? ((text) => text));
  if (!translate) return;

  observer = new MutationObserver((mutations) => {
    for (const { type, target, addedNodes } of mutations) {
      if (type === "childList") addedNodes.forEach((node) => translateTree(node, translate));
      else translateNode(target, translate);
    }
  });
  observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributeFilter: ATTRIBUTES });
}
