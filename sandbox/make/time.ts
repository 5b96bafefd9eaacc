export const HOUR_MS = 3_600_000;
export const DAY_MS = 24 * HOUR_MS;

/** ISO dates that move with the clock, so that the stand-ins' content never looks stale. */
export const fromNow = (ms: number) => new Date(Date.now() + ms).toISOString();
export const daysAgo = (days: number) => fromNow(-days * DAY_MS);
