/** Browser storage that never throws: what cannot be read is absent, and a failed write is dropped. */
import { isTextList, parseJson } from "./json";

function safeStorage(area: () => Storage) {
  function attempt<T>(operation: (storage: Storage) => T): T | null {
    try {
      return operation(area());
    } catch {
      return null;
    }
  }
  const get = (key: string) => attempt((storage) => storage.getItem(key));
  const set = (key: string, value: string) => void attempt((storage) => storage.setItem(key, value));
  const getJson = (key: string) => parseJson(get(key) ?? "");

  return {
    get,
    set,
    remove: (key: string) => void attempt((storage) => storage.removeItem(key)),
    /** Unchecked: it may have been written by another build. */
    getJson,
    setJson: (key: string, value: unknown) => set(key, JSON.stringify(value)),
    getTextList(key: string): string[] {
      const value = getJson(key);
      return isTextList(value) ? value : [];
    },
    /** A switch stored as "1" or "0"; anything else reads as `fallback`. */
    getFlag: (key: string, fallback = false) => (fallback ? get(key) !== "0" : get(key) === "1"),
    setFlag: (key: string, on: boolean) => set(key, on ? "1" : "0"),
  };
}

export const localStore = safeStorage(() => localStorage);
export const sessionStore = safeStorage(() => sessionStorage);
