import { useCallback, useState } from "react";
import { toastError } from "./actions";

export interface Action {
  /**
   * Runs `work`; its failure becomes an error toast titled `failure`. Never rejects: answers whether it succeeded.
   * `key` tells the actions of one hook apart, such as those of a list's rows.
   */
  run(failure: string, work: () => unknown, key?: string): Promise<boolean>;
  /** Whether any action of this hook is under way. */
  busy: boolean;
  isBusy(key: string): boolean;
}

/** The one way to run something that the player asked for. */
export function useAction(): Action {
  const [running, setRunning] = useState<{ key?: string }[]>([]);

  const run = useCallback<Action["run"]>(async (failure, work, key) => {
    const action = { key };
    setRunning((actions) => [...actions, action]);
    try {
      await work();
      return true;
    } catch (error) {
      toastError(failure)(error);
      return false;
    } finally {
      setRunning((actions) => actions.filter((other) => other !== action));
    }
  }, []);

  return { run, busy: running.length > 0, isBusy: (key) => running.some((action) => action.key === key) };
}
