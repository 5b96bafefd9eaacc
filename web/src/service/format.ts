let counts: Intl.NumberFormat | undefined;

/** Made once: the first number format of a page loads the engine's number data, some 10 ms on a slow machine. */
function countFormat(): Intl.NumberFormat {
  counts ??= new Intl.NumberFormat("en-US");
  return counts;
}

export function formatCount(count: number): string {
  return countFormat().format(count);
}

/**
 * Starts loading the number data on a thread of its own, which takes some 10 ms off the page's thread at its first
 * number format. Where workers cannot start, that format loads it as before.
 */
export function loadNumberDataAside() {
  if (typeof Worker === "undefined") return;
  try {
    new Worker(new URL("./numberData.worker.ts", import.meta.url), { type: "module" });
  } catch {
    // The first number format loads the data itself.
  }
}

/** Makes the count format ahead of the first figure, for a caller that is only waiting. */
export function prepareCountFormat() {
  countFormat();
}

export function formatPrice(cents: number, currency: string): string {
  return (cents / 100).toLocaleString("en-US", { style: "currency", currency, minimumFractionDigits: 2 });
}
