export function formatCount(count: number): string {
  return count.toLocaleString("en-US");
}

export function formatPrice(cents: number, currency: string): string {
  return (cents / 100).toLocaleString("en-US", { style: "currency", currency, minimumFractionDigits: 2 });
}
