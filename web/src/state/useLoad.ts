import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { errorMessage } from "@/lib";
import { toastError } from "./actions";

export interface LoadOptions {
  /** What is being loaded. When it changes, the old data is dropped and the load runs again. */
  key?: string | number;
  /** While false, nothing loads by itself; turning true loads again. */
  enabled?: boolean;
  /** The title of the toast that reports a failure. Without it, a failure only shows in `error`. */
  failure?: string;
}

export interface Loaded<T> {
  /** Undefined until the first answer; kept during a reload and after a failed one. */
  data: T | undefined;
  error: string | undefined;
  loading: boolean;
  /** Never rejects. */
  reload(): Promise<void>;
  /** Shows an action's answer without loading again. */
  setData(data: T): void;
}

interface Snapshot<T> {
  key: LoadOptions["key"];
  data?: T;
  error?: string;
  loading: boolean;
}

/** Loads when the component mounts. An answer that a later load or `setData` has overtaken is dropped. */
export function useLoad<T>(load: () => Promise<T>, { key, enabled = true, failure }: LoadOptions = {}): Loaded<T> {
  const [snapshot, setSnapshot] = useState<Snapshot<T>>({ key, loading: enabled });
  const newestRequest = useRef(0);
  const latest = useRef({ load, key, failure });
  useLayoutEffect(() => {
    latest.current = { load, key, failure };
  });

  const reload = useCallback(async () => {
    const { load, key, failure } = latest.current;
    const request = ++newestRequest.current;
    const show = (change: Omit<Snapshot<T>, "key">) =>
      setSnapshot((old) => ({ key, data: old.key === key ? old.data : undefined, ...change }));
    show({ loading: true });
    try {
      const data = await load();
      if (request === newestRequest.current) show({ data, loading: false });
    } catch (error) {
      if (request !== newestRequest.current) return;
      show({ error: errorMessage(error), loading: false });
      if (failure) toastError(failure)(error);
    }
  }, []);

  const setData = useCallback(
    (data: T) => {
      // The answer of an action that was started before the key changed.
      if (key !== latest.current.key) return;
      newestRequest.current++;
      setSnapshot({ key, data, loading: false });
    },
    [key],
  );

  useEffect(() => {
    if (enabled) void reload();
  }, [key, enabled, reload]);

  const current: Snapshot<T> = snapshot.key === key ? snapshot : { key, loading: enabled };
  return { data: current.data, error: current.error, loading: current.loading, reload, setData };
}
