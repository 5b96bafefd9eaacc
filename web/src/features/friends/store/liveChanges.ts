/**
 * Live changes, numbered in order, so that a reading of the whole social picture that was asked for before them does
 * not undo them when its answer arrives. A change is forgotten once a reading asked for after it has been shown, or
 * when the service refuses it: then the reading shows the service's truth again.
 */
let changesMade = 0;
const changed = new Map<string, number>();

/** The mark of a reading that is asked for now. */
export const liveChangesMade = () => changesMade;

/** Answers how to take this change back; a later change of the same thing stays. */
export function noteLiveChange(key: string): () => void {
  const change = ++changesMade;
  changed.set(key, change);
  return () => {
    if (changed.get(key) === change) changed.delete(key);
  };
}

/** A failure handler for the request behind a change: the change is taken back, then the failure reported. */
export function takeBackOnFailure(withdraw: () => void, report: (failure: unknown) => void) {
  return (failure: unknown) => {
    withdraw();
    report(failure);
  };
}

export const changedSince = (key: string, asked: number) => (changed.get(key) ?? 0) > asked;

/** Notes a change of each field of `change`, each under `prefix` and its name. */
export function noteLiveFields(prefix: string, change: object): () => void {
  const withdrawals = Object.keys(change).map((field) => noteLiveChange(prefix + field));
  return () => withdrawals.forEach((withdraw) => withdraw());
}

/** `read` as asked for at the mark `asked`, with the fields of `shown` that changed since. */
export function withLiveFields<T extends object>(prefix: string, read: T, shown: T | undefined, asked: number): T {
  const live = Object.entries(shown ?? {}).filter(([field]) => changedSince(prefix + field, asked));
  return { ...read, ...(Object.fromEntries(live) as Partial<T>) };
}

/** Called once the reading asked for at `asked` is shown: no reading that is still to be shown was asked earlier. */
export function forgetLiveChangesUpTo(asked: number) {
  for (const [key, change] of changed) if (change <= asked) changed.delete(key);
}
