import type { Unsubscribe } from "@/lib";
import type { Command, CommandArgs, CommandResult, Events } from "./commands";
import { callHost, listenToHost } from "./host";
import type { ApiAnswer, HttpMethod } from "./types";

export function invoke<C extends Command>(command: C, ...[args]: CommandArgs<C>): Promise<CommandResult<C>> {
  return callHost(command, args) as Promise<CommandResult<C>>;
}

export function listen<E extends keyof Events>(event: E, listener: (payload: Events[E]) => void): Unsubscribe {
  return listenToHost(event, (payload) => listener(payload as Events[E]));
}

/** The `on...` member of a group that passes a native event through. */
export function subscription<E extends keyof Events>(event: E) {
  return (listener: (payload: Events[E]) => void) => listen(event, listener);
}

/** For events that only say "look again": reads now and after each one, and passes on every value there is. */
export function readOnEvent<T>(
  event: keyof Events,
  read: () => Promise<T | null | undefined>,
  listener: (value: T) => void,
): Unsubscribe {
  let alive = true;
  async function report() {
    const value = await read();
    if (alive && value != null) listener(value);
  }
  const unlisten = listen(event, report);
  void report();
  return () => {
    alive = false;
    unlisten();
  };
}

/** Asks the maker's service through the native side, which adds the credentials. Any HTTP status is an answer. */
export async function apiRequest(method: HttpMethod, path: string, body: unknown = null) {
  const answer: ApiAnswer = await invoke("api_request", { method, path, body });
  return { ...answer, ok: answer.status >= 200 && answer.status < 300 };
}
