type Hearer<T> = (outcome: PromiseSettledResult<T>) => void;

function settledAs<T>(outcome: PromiseSettledResult<T>): Promise<T> {
  return outcome.status === "fulfilled" ? Promise.resolve(outcome.value) : Promise.reject(outcome.reason);
}

/**
 * One answer that several stages wait for, each of which may stop waiting. A waiter that stops leaves nothing behind
 * on the answer, however long it takes or if it never comes, so a request that hangs holds no stage that has gone.
 */
export class SharedAnswer<T> {
  private outcome?: PromiseSettledResult<T>;
  private readonly hearers = new Set<Hearer<T>>();

  constructor(answer: Promise<T>) {
    answer.then(
      (value) => this.settle({ status: "fulfilled", value }),
      (reason: unknown) => this.settle({ status: "rejected", reason }),
    );
  }

  /** Settles as the answer does, or fails with the signal's reason once it aborts first. */
  wait(signal: AbortSignal): Promise<T> {
    if (this.outcome) return settledAs(this.outcome);
    if (signal.aborted) return Promise.reject(signal.reason);
    return new Promise<T>((resolve, reject) => {
      const stop = () => {
        this.hearers.delete(hear);
        reject(signal.reason);
      };
      const hear = (outcome: PromiseSettledResult<T>) => {
        signal.removeEventListener("abort", stop);
        resolve(settledAs(outcome));
      };
      this.hearers.add(hear);
      signal.addEventListener("abort", stop, { once: true });
    });
  }

  private settle(outcome: PromiseSettledResult<T>): void {
    this.outcome = outcome;
    for (const hear of this.hearers) hear(outcome);
    this.hearers.clear();
  }
}
