import { useEffect, useState } from "react";
import { useLoad, type Loaded } from "@/state";

interface SearchOptions {
  /** Everything that the results depend on. */
  terms: string[];
  delayMs: number;
  failure?: string;
}

/** Drops the results as soon as the terms change, and searches once they have stayed the same for a moment. */
export function useSearch<T>(search: () => Promise<T>, { terms, delayMs, failure }: SearchOptions): Loaded<T> {
  const key = JSON.stringify(terms);
  const [settledKey, setSettledKey] = useState<string>();
  useEffect(() => {
    const timer = setTimeout(() => setSettledKey(key), delayMs);
    return () => clearTimeout(timer);
  }, [key, delayMs]);
  return useLoad(search, { key, enabled: key === settledKey, failure });
}
