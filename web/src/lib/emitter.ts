export type Unsubscribe = () => void;

/** Tells every listener, each on its own: one that throws is logged, and the others are still told. */
export function tellEach<T>(listeners: Iterable<(value: T) => void>, value: T) {
  for (const listener of listeners) {
    try {
      listener(value);
    } catch (error) {
      console.error(error);
    }
  }
}

function* listenersOf<T>(subscriptions: Set<{ listener: T }>) {
  for (const { listener } of subscriptions) yield listener;
}

/** A set of listeners that are all told the same value. */
export function createEmitter<T>() {
  const subscriptions = new Set<{ listener: (value: T) => void }>();
  return {
    on(listener: (value: T) => void): Unsubscribe {
      const subscription = { listener };
      subscriptions.add(subscription);
      return () => void subscriptions.delete(subscription);
    },
    emit(value: T) {
      tellEach(listenersOf(subscriptions), value);
    },
  };
}

/** One function that ends all the given subscriptions, for an effect's clean-up. */
export function unsubscribeAll(...subscriptions: Unsubscribe[]): Unsubscribe {
  return () => subscriptions.forEach((unsubscribe) => unsubscribe());
}
