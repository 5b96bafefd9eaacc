/**
 * A name that somebody chose (a player, a server, a profile, a world, a clan), put inside a text of ours, as in
 * `Message ${named(username)}`. It is wrapped in the Unicode isolates, which keep a right-to-left name from reordering
 * the sentence around it and show nothing, and the translator leaves what they hold as it is: a friend called "Play"
 * stays "Play" in every language. Where a name has an element of its own, `data-no-i18n` on it does the same.
 */
const FIRST_STRONG_ISOLATE = "\u2068";
const POP_DIRECTIONAL_ISOLATE = "\u2069";

export function named(name: string): string {
  return FIRST_STRONG_ISOLATE + name + POP_DIRECTIONAL_ISOLATE;
}

/** Whether the whole text, but for the spaces around it, is one name. */
export function isNamed(text: string): boolean {
  const inner = text.trim();
  return (
    inner.startsWith(FIRST_STRONG_ISOLATE) &&
    inner.endsWith(POP_DIRECTIONAL_ISOLATE) &&
    inner.indexOf(POP_DIRECTIONAL_ISOLATE) === inner.length - 1
  );
}
