import { waitFor } from "../../sandbox";
import { findInPage, type Locator } from "./locator";
import type { WebDriver } from "./webdriver";

const ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";

/** An element as WebDriver names it. Given to `execute` as an argument, it arrives as the element. */
export type ElementHandle = { [ELEMENT_KEY]: string };

const describe = (locator: Locator) => JSON.stringify(locator);
const queryOf = (locator: Locator) => (typeof locator === "string" ? { text: locator } : locator);

/** Runs inside the page: whether the element is where it was a moment ago, once cards that load late have moved it. */
function staysPut(target: Element): Promise<boolean> {
  const place = () => JSON.stringify(target.getBoundingClientRect());
  const before = place();
  return new Promise((answer) => setTimeout(() => answer(place() === before), 150));
}

declare global {
  interface Window {
    __orvelOldDocument?: boolean;
  }
}

/** Where on the screen a player would press it, in the window's own pixels. */
export interface Point {
  x: number;
  y: number;
}

/**
 * Runs inside the page with the matches of a locator: brings the first to the middle of the view and answers its middle
 * in the window's pixels once it has stayed put, or null while there is none.
 */
async function middleOfFirst(matches: Element[]): Promise<Point | null> {
  const [target] = matches;
  if (!target) return null;
  target.scrollIntoView({ block: "center", behavior: "instant" });
  const before = JSON.stringify(target.getBoundingClientRect());
  await new Promise((later) => setTimeout(later, 150));
  const box = target.getBoundingClientRect();
  if (JSON.stringify(box) !== before) return null;
  // The interface scale zooms the page, so a CSS pixel covers more than one of the window's.
  const scale = Number(JSON.parse(localStorage.getItem("orvel.appearance") ?? "{}").scale ?? 1) * devicePixelRatio;
  return { x: Math.round((box.x + box.width / 2) * scale), y: Math.round((box.y + box.height / 2) * scale) };
}

/** Runs inside the page: marks the document, which a reload replaces. */
function markDocument() {
  window.__orvelOldDocument = true;
}

/** Runs inside the page. */
function isNewDocumentLoaded(): boolean {
  return !window.__orvelOldDocument && document.readyState === "complete";
}

/** What a player can see and do in a web view. Every action waits until it is possible. */
export abstract class Page {
  /** For what this class does not cover. */
  abstract readonly driver: WebDriver;

  /** Runs a function (which must not use variables from outside) or a function body in the page. Awaits its result. */
  execute<Result = unknown, Args extends unknown[] = unknown[]>(
    script: string | ((...args: Args) => Result),
    ...args: { [Index in keyof Args]: Args[Index] | ElementHandle }
  ): Promise<Awaited<Result>> {
    // tsx wraps inner functions in a helper of this name.
    const body = typeof script === "string" ? script : `const __name = (f) => f; return (${script})(...arguments);`;
    return this.driver.post("/execute/sync", { script: body, args });
  }

  /** The matching elements right now. */
  async findAll(locator: Locator): Promise<ElementHandle[]> {
    const elements: unknown = await this.execute(findInPage, queryOf(locator));
    return elements as ElementHandle[];
  }

  /** Waits for a matching element. */
  find(locator: Locator): Promise<ElementHandle> {
    return this.withElement(locator, async (element) => element);
  }

  async has(locator: Locator): Promise<boolean> {
    return (await this.findAll(locator)).length > 0;
  }

  /** Waits for a matching element that has stopped moving, and answers its middle in the window's pixels. */
  protected middleOf(locator: Locator): Promise<Point> {
    const script = `const __name = (f) => f; return (${middleOfFirst})((${findInPage})(arguments[0]));`;
    return waitFor(describe(locator), () => this.execute<Point | null>(script, queryOf(locator)));
  }

  async waitUntilGone(locator: Locator): Promise<void> {
    await waitFor(`${describe(locator)} to go away`, async () => !(await this.has(locator)));
  }

  /** The text that the element, or the whole page, shows. */
  text(locator?: Locator): Promise<string> {
    if (!locator) return this.execute(() => document.body.innerText);
    return this.withElement(locator, (element) => this.execute((target: HTMLElement) => target.innerText, element));
  }

  async click(locator: Locator): Promise<void> {
    await this.withElement(locator, async (element) => {
      const disabled = await this.execute((target: Element) => Boolean(target.closest(":disabled")), element);
      if (disabled) throw new Error("It is disabled.");
      // As a player scrolls to it first. WebDriver's own scrolling reaches only part of the way inside the page's
      // scrolling area, and then clicks whatever lies at that spot.
      const scrollTo = (target: Element) => target.scrollIntoView({ block: "center", behavior: "instant" });
      await this.execute(scrollTo, element);
      // A click that lands beside a moving element hits another one, and no retry would follow.
      if (!(await this.execute(staysPut, element))) throw new Error("It is still moving.");
      await this.driver.post(`/element/${element[ELEMENT_KEY]}/click`);
    });
  }

  async hover(locator: Locator): Promise<void> {
    await this.withElement(locator, (origin) => this.driver.pointer([{ type: "pointerMove", origin, x: 0, y: 0 }]));
  }

  /** Replaces what a field holds by typing. */
  async type(locator: Locator, text: string): Promise<void> {
    await this.click(locator);
    await this.press("Control+a");
    if (!text) return this.press("Backspace");
    for (const character of text) await this.driver.chord([character]);
  }

  /** Presses keys one after another: `press("Control+k", "ArrowDown", "Enter")`. */
  async press(...chords: string[]): Promise<void> {
    for (const chord of chords) await this.driver.chord(chord.split(/\+(?=.)/));
  }

  /** Answers the page's `confirm()` question, and returns its text. */
  async answerConfirm(accept: boolean): Promise<string> {
    const question = await waitFor("a question", () => this.driver.get<string>("/alert/text"));
    await this.driver.post(accept ? "/alert/accept" : "/alert/dismiss");
    return question;
  }

  /**
   * Loads the page again, and answers once a new document has loaded. The page may start a reload of its own at the
   * same moment, as it does when the accounts change, and WebDriver may then answer while the old one still shows.
   */
  async reload(): Promise<void> {
    await this.execute(markDocument);
    await this.driver.post("/refresh");
    await waitFor("a new page to load", () => this.execute(isNewDocumentLoaded));
  }

  /** Looks the element up afresh on each try, since a page may replace it at any moment. */
  private async withElement<Result>(locator: Locator, use: (element: ElementHandle) => Promise<Result>) {
    try {
      const { result } = await waitFor(describe(locator), async () => {
        const [element] = await this.findAll(locator);
        return element && { result: await use(element) };
      });
      return result;
    } catch (error) {
      if (error instanceof Error) error.message += ` The page shows:\n${await this.text().catch(String)}`;
      throw error;
    }
  }
}
