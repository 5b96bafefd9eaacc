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

/**
 * Polls for changes. The first answer is only the baseline, and reads never overlap. A page hidden in the tray reads
 * again only once it is shown, and then sees what changed meanwhile.
 */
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
    if (!stopped) timer = setTimeout(pollWhenShown, intervalMs);
  }

  function pollWhenShown() {
    if (document.visibilityState !== "visible") {
      document.addEventListener("visibilitychange", pollWhenShown);
      return;
    }
    document.removeEventListener("visibilitychange", pollWhenShown);
    void poll();
  }

  void poll();
  return () => {
    stopped = true;
    clearTimeout(timer);
    document.removeEventListener("visibilitychange", pollWhenShown);
  };
}
