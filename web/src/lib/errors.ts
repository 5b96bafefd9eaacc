/** The sentence that a failure carries, or "" when it has none. */
export function errorMessage(error: unknown): string {
  if (typeof error === "string") return error;
  return error instanceof Error ? error.message : "";
}

/** For best-effort calls: `promise.catch(ignore)`. */
export function ignore(): undefined {}

/** For failures that only a developer needs to see: `promise.catch(logFailure("Could not ...:"))`. */
export function logFailure(prefix: string) {
  return (error: unknown): undefined => void console.error(prefix, error);
}
