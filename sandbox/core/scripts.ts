import { setTimeout as delay } from "node:timers/promises";
import { Answer, type Body, type Headers } from "./answer";
import type { Request } from "./request";
import type { Handler } from "./router";
import { Target } from "./target";

/** What a test wants in place of the usual answer. Without `status`, `body` and `handle`, the usual answer follows. */
export interface Script {
  status?: number;
  body?: Body;
  headers?: Headers;
  /** Computes the answer, as a route's handler would. */
  handle?: Handler;
  /** How many requests it applies to; all by default. */
  times?: number;
  delayMs?: number;
  /** Keeps the answer back until this settles. */
  until?: Promise<unknown>;
  /** Never answers. */
  hang?: boolean;
  /** Breaks the connection without an answer. */
  drop?: boolean;
  /** Breaks the connection after this many bytes of the body. */
  cutAfter?: number;
  /** Sends the headers and this many bytes of the body, then nothing, until the client gives up. */
  stallAfter?: number;
  /** Sends other bytes than the body's, of the same length. */
  corrupt?: boolean;
}

/** The scripts in force. Those with `times` queue up in order; of the lasting ones, the newest holds. */
export class Scripts {
  private entries: { target: Target; script: Script; left: number }[] = [];

  add(target: string, script: Script): () => void {
    const entry = { target: new Target(target), script, left: script.times ?? Infinity };
    this.entries.push(entry);
    return () => void (this.entries = this.entries.filter((other) => other !== entry));
  }

  /** The script for this request, once its waiting is over. */
  async take(request: Request): Promise<Script> {
    const fitting = this.entries.filter(({ target, left }) => left > 0 && target.match(request));
    const entry = fitting.find(({ left }) => left !== Infinity) ?? fitting.at(-1);
    if (!entry) return {};
    entry.left -= 1;
    request.params = entry.target.match(request) ?? {};
    const { delayMs, until, hang } = entry.script;
    if (delayMs) await delay(delayMs, undefined, { ref: false });
    await (hang ? new Promise(() => {}) : until);
    return entry.script;
  }
}

/** The handler that a script puts in the route's place, if it does. */
export function scriptedHandler({ status, body, headers, handle }: Script): Handler | undefined {
  if (status === undefined && body === undefined) return handle;
  return () => new Answer(status ?? 200, body, headers);
}
