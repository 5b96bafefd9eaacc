let counts: Intl.NumberFormat | undefined;

/** Made once: the first number format of a page loads the engine's number data, some 10 ms on a slow machine. */
function countFormat(): Intl.NumberFormat {
  counts ??= new Intl.NumberFormat("en-US");
  return counts;
}

export function formatCount(count: number): string {
  return countFormat().format(count);
}

/** Loads the number data ahead of the first figure, for a caller that is only waiting. */
export function prepareCountFormat() {
  countFormat();
}

export function formatPrice(cents: number, currency: string): string {
  return (cents / 100).toLocaleString("en-US", { style: "currency", currency, minimumFractionDigits: 2 });
}
