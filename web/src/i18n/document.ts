/** Translates the document in place, so that components need no translation calls. */
import type { Translator } from "./table";

const ATTRIBUTES = ["placeholder", "title", "aria-label"];
const UNTRANSLATED = "[data-no-i18n], script, style, code, pre, [contenteditable='true']";
/** What the player types is theirs, but the box's placeholder is ours. */
const UNTRANSLATED_TEXT = `${UNTRANSLATED}, textarea`;

const CONTEXT = "data-i18n-context";

interface Shown {
  source: string;
  shown: string;
}

/**
 * The English source of every text node and attribute that shows something else, by the node that holds it and the
 * attribute's name ("" for a text node). Not by `Attr`: the engine makes a new one for an attribute once the old
 * one was collected, and the English would be lost.
 */
const translated = new WeakMap<Node, Map<string, Shown>>();

function remember(holder: Node, name: string, memory: Shown | undefined) {
  const memories = translated.get(holder) ?? new Map<string, Shown>();
  if (memory) memories.set(name, memory);
  else memories.delete(name);
  if (memories.size > 0) translated.set(holder, memories);
  else translated.delete(holder);
}

/** `name` is an attribute of the element, or "" for the text node's own text. */
function translateValue(holder: Text | Element, name: string, translate: Translator) {
  const current = (holder instanceof Text ? holder.nodeValue : holder.getAttribute(name)) ?? "";
  const last = translated.get(holder)?.get(name);
  // Anything but what we last showed is new English, written by the page.
  const source = last?.shown === current ? last.source : current;
  const element = holder instanceof Text ? holder.parentElement : holder;
  const context = element?.closest(`[${CONTEXT}]`)?.getAttribute(CONTEXT) ?? undefined;
  const shown = translate(source, context);
  remember(holder, name, shown === source ? undefined : { source, shown });
  if (shown === current) return;
  if (holder instanceof Text) holder.nodeValue = shown;
  else holder.setAttribute(name, shown);
}

/** A text node's text or an element's attributes, without its children. */
function translateNode(node: Node, translate: Translator) {
  if (node instanceof Text) {
    if (!node.parentElement?.closest(UNTRANSLATED_TEXT)) translateValue(node, "", translate);
  } else if (node instanceof Element) {
    const names = ATTRIBUTES.filter((name) => node.hasAttribute(name));
    if (names.length === 0 || node.closest(UNTRANSLATED)) return;
    names.forEach((name) => translateValue(node, name, translate));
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
