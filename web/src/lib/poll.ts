import type { Unsubscribe } from "./emitter";
import { logFailure } from "./errors";

interface Watch {
  /** Answers any JSON value that differs when the watched thing has changed. */
  read(): Promise<unknown>;
  intervalMs: number;
  /** The console prefix of a failed read. */
  failure: string;
  onChange(): void;
}

/** Polls for changes. The first answer is only the baseline, and reads never overlap. */
export function watchForChanges({ read, intervalMs, failure, onChange }: Watch): Unsubscribe {
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let baseline: string | undefined;

  async function compare() {
    const current = JSON.stringify(await read());
    const changed = baseline !== undefined && baseline !== current;
    baseline = current;
    if (changed && !stopped) onChange();
  }

  async function poll() {
    await compare().catch(logFailure(failure));
    if (!stopped) timer = setTimeout(poll, intervalMs);
  }

  void poll();
  return () => {
    stopped = true;
    clearTimeout(timer);
  };
}
