/**
 * Live changes, numbered in order, so that a reading of the whole social picture that was asked for before them does
 * not undo them when its answer arrives. A change is forgotten once a reading asked for after it has been shown.
 */
let changesMade = 0;
const changed = new Map<string, number>();

/** The mark of a reading that is asked for now. */
export const liveChangesMade = () => changesMade;

export function noteLiveChange(key: string) {
  changed.set(key, ++changesMade);
}

export const changedSince = (key: string, asked: number) => (changed.get(key) ?? 0) > asked;

/** Called once the reading asked for at `asked` is shown: no reading that is still to be shown was asked earlier. */
export function forgetLiveChangesUpTo(asked: number) {
  for (const [key, change] of changed) if (change <= asked) changed.delete(key);
}
