import { setTimeout as delay } from "node:timers/promises";

const PATIENCE_MS = 30_000;
const POLL_MS = 20;

type Truthy<Value> = Exclude<Value, false | null | undefined>;

/** Asks until the answer is truthy, and returns it. A probe that throws counts as "not yet". */
export async function waitFor<Value>(
  what: string,
  probe: () => Value | Promise<Value>,
  patienceMs = PATIENCE_MS,
): Promise<Truthy<Value>> {
  const deadline = Date.now() + patienceMs;
  let cause: unknown;
  do {
    try {
      const value = await probe();
      if (value) return value as Truthy<Value>;
      cause = undefined;
    } catch (error) {
      cause = error;
    }
    await delay(POLL_MS);
  } while (Date.now() < deadline);
  throw new Error(`Gave up waiting for ${what}.`, { cause });
}
