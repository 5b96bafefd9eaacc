/** Window events by which features nudge one another without importing one another. */
import { useEffectEvent, useLayoutEffect } from "react";
import type { Unsubscribe } from "./emitter";
import type { JsonObject } from "./json";

/** Each event with its detail. */
export interface PageEvents {
  /** The page became active or idle. */
  "orvel:activity": void;
  "orvel:palette": void;
  "orvel:shortcuts": void;
  "orvel:stats": void;
  "orvel:whats-new": void;
  "orvel:close-modals": void;
  "orvel:connections": void;
  "orvel:tour": void;
  "orvel:setup": { step?: number };
  "orvel:open-item": void;
  "orvel:progress": void;
  "orvel:events": void;
  "orvel:achievement": void;
  "orvel:clan": void;
  /** The number of the ticket that has news. */
  "orvel:ticket": number;
  /** The realtime message with the new counts. */
  "orvel:pollVotes": JsonObject;
  "orvel:seasonal": void;
}

export type PageEvent = keyof PageEvents;
type Listener<E extends PageEvent> = (detail: PageEvents[E]) => void;

export function emitPageEvent<E extends PageEvent>(
  name: E,
  ...[detail]: PageEvents[E] extends void ? [] : [detail: PageEvents[E]]
) {
  window.dispatchEvent(new CustomEvent(name, { detail }));
}

export function onPageEvent<E extends PageEvent>(name: E, listener: Listener<E>): Unsubscribe {
  const deliver = (event: Event) => listener((event as CustomEvent<PageEvents[E]>).detail);
  window.addEventListener(name, deliver);
  return () => window.removeEventListener(name, deliver);
}

export function usePageEvent<E extends PageEvent>(name: E, listener: Listener<E>) {
  const deliver = useEffectEvent(listener);
  // In the commit itself, so that what other components' effects send right after it is heard.
  useLayoutEffect(() => onPageEvent(name, (detail) => deliver(detail)), [name]);
}
