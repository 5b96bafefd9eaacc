import { lazy, Suspense, type ComponentType } from "react";

/**
 * A component whose module is loaded the first time it renders, so that it stays out of the main script. Until then
 * it shows nothing: for a dialog or panel that a control opens, where the wait is a few milliseconds.
 */
export function loadedOnUse<Props extends object>(load: () => Promise<ComponentType<Props>>): ComponentType<Props> {
  const Loaded = lazy(async () => ({ default: await load() }));
  return function LoadedOnUse(props: Props) {
    return (
      <Suspense fallback={null}>
        <Loaded {...props} />
      </Suspense>
    );
  };
}
