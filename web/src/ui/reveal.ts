/** Shows the player a row that they asked for from elsewhere, such as the command palette. */
const FOUND_CLASS = "is-found";
const FOUND_MS = 4000;

/** Scrolls the element into the middle of the view and marks it for a moment. */
export function revealElement(element: HTMLElement) {
  element.scrollIntoView({ block: "center" });
  element.classList.add(FOUND_CLASS);
  window.setTimeout(() => element.classList.remove(FOUND_CLASS), FOUND_MS);
}
