/** Describes visible elements. A plain text stands for `{ text }`. */
export type Locator = string | Query;

export interface Query {
  css?: string;
  /** An explicit or implicit ARIA role: "button", "link", "textbox", "checkbox", "dialog", "heading", "tab", ... */
  role?: string;
  /** The whole accessible name: the label, the text, the placeholder or the title. */
  name?: string;
  /** A part of the text. The innermost elements match, those with exactly this text first. */
  text?: string;
  /** A CSS selector for an ancestor. */
  within?: string;
}

/** Runs inside the page, so it uses nothing from outside its own body. */
export function findInPage({ css, role, name, text, within }: Query): Element[] {
  const implicitRoles: Record<string, string> = {
    button: "button",
    link: "a[href]",
    textbox: "textarea, input:not([type=checkbox], [type=radio], [type=range], [type=file])",
    checkbox: "input[type=checkbox]",
    radio: "input[type=radio]",
    slider: "input[type=range]",
    combobox: "select",
    dialog: "dialog",
    heading: "h1, h2, h3, h4, h5, h6",
  };
  // A name that somebody chose sits between the invisible marks that isolate its direction, which nobody hears or sees.
  const tidy = (value?: string | null) =>
    (value ?? "")
      .replace(/[\u2066-\u2069]/g, "")
      .replace(/\s+/g, " ")
      .trim();
  const namesOf = (element: Element) => [
    element.textContent,
    ...["aria-label", "placeholder", "title", "alt"].map((attribute) => element.getAttribute(attribute)),
    ...[...((element as HTMLInputElement).labels ?? [])].map((label) => label.textContent),
    document.getElementById(element.getAttribute("aria-labelledby") ?? "")?.textContent,
  ];
  const hasRole = (element: Element, wanted: string) =>
    element.hasAttribute("role")
      ? element.getAttribute("role") === wanted
      : element.matches(implicitRoles[wanted] ?? ":not(*)");

  const matches = [...document.body.querySelectorAll(css ?? "*")].filter(
    (element) =>
      (!within || element.closest(within)) &&
      (!role || hasRole(element, role)) &&
      (!text || tidy(element.textContent).includes(text)) &&
      (!name || namesOf(element).map(tidy).includes(name)) &&
      element.getClientRects().length > 0 &&
      getComputedStyle(element).visibility === "visible",
  );
  if (!text && !name) return matches;
  const innermost = matches.filter((outer) => !matches.some((inner) => inner !== outer && outer.contains(inner)));
  const isExact = (element: Element) => Number(tidy(element.textContent) === text);
  return innermost.sort((first, second) => isExact(second) - isExact(first));
}
