import { useEffect, type RefObject } from "react";
import { appStore, useApp } from "@/state";
import { revealElement } from "@/ui";

const PATIENCE_MS = 5000;

function findRow(list: HTMLElement, title: string): HTMLElement | undefined {
  return [...list.querySelectorAll<HTMLElement>("[data-row]")].find((row) => row.dataset.row === title);
}

/**
 * Takes the request to show a row, such as the command palette's: the search is cleared first, so that the row is
 * not hidden, and the row is shown once it is there, since some appear only as their answers arrive.
 */
export function useRequestedRow(cards: RefObject<HTMLElement | null>, search: string, clearSearch: () => void) {
  const requested = useApp((state) => state.openSetting);
  useEffect(() => {
    const list = cards.current;
    if (requested === null || !list) return;
    if (search) {
      clearSearch();
      return;
    }
    const done = () => appStore.setState({ openSetting: null });
    const show = () => {
      const row = findRow(list, requested);
      if (row) revealElement(row);
      return row !== undefined;
    };
    if (show()) {
      done();
      return;
    }
    const observer = new MutationObserver(() => {
      if (show()) done();
    });
    observer.observe(list, { childList: true, subtree: true });
    const giveUp = window.setTimeout(done, PATIENCE_MS);
    return () => {
      observer.disconnect();
      window.clearTimeout(giveUp);
    };
  }, [cards, requested, search, clearSearch]);
}
