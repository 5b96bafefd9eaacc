export type Unsubscribe = () => void;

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
      subscriptions.forEach(({ listener }) => listener(value));
    },
  };
}

/** One function that ends all the given subscriptions, for an effect's clean-up. */
export function unsubscribeAll(...subscriptions: Unsubscribe[]): Unsubscribe {
  return () => subscriptions.forEach((unsubscribe) => unsubscribe());
}
