/** The search reads the document rather than the components, so that it finds words in the interface language. */
import { useLayoutEffect, useState, type RefObject } from "react";
import { containsText } from "@/lib";

/** A row as the search sees it: its card's heading, and its own words. */
export interface SettingRow {
  section: string;
  title: string;
  hint?: string;
}

/** A row matches by its own words, or as a whole card does, by the card's heading. */
export function settingMatches(heading: string, row: string, query: string): boolean {
  return containsText(heading, query) || containsText(row, query);
}

const childrenOf = (parent: Element) => [...parent.children] as HTMLElement[];

/** A card is its heading followed by its rows. */
function filterCard(card: HTMLElement, query: string) {
  const [heading, ...rows] = childrenOf(card);
  const headingText = heading?.textContent ?? "";
  for (const row of rows) row.hidden = !settingMatches(headingText, row.textContent ?? "", query);
  card.hidden = !settingMatches(headingText, "", query) && rows.every((row) => row.hidden);
}

/** Hides the cards and rows that do not hold `search`. Answers whether anything is left. */
export function useRowSearch(cards: RefObject<HTMLElement | null>, search: string): boolean {
  const [anyMatch, setAnyMatch] = useState(true);
  const query = search.trim();

  useLayoutEffect(() => {
    const list = cards.current;
    if (!list) return;
    const filter = () => {
      childrenOf(list).forEach((card) => filterCard(card, query));
      setAnyMatch(childrenOf(list).some((card) => !card.hidden));
    };
    filter();
    if (!query) return;
    // Rows also appear later, as answers arrive.
    const observer = new MutationObserver(filter);
    observer.observe(list, { childList: true, subtree: true });
    return () => observer.disconnect();
  }, [cards, query]);

  return anyMatch;
}
