import type { ServerResponse } from "node:http";
import { pipeline } from "node:stream/promises";

/** Bytes and texts go out as they are, an async iterable piece by piece, anything else as JSON. */
export type Body = Uint8Array | string | AsyncIterable<Uint8Array | string> | object | null;
export type Headers = Record<string, string>;

/** An answer with a chosen status or headers. A handler that needs neither returns the body alone. */
export class Answer {
  constructor(
    readonly status: number,
    readonly body?: Body,
    readonly headers: Headers = {},
  ) {}

  static of(result: Body | void): Answer {
    if (result instanceof Answer) return result;
    return result === undefined ? new Answer(204) : new Answer(200, result);
  }
}

/** Thrown by a handler to answer with an error in the maker's shape, `{ error, message }`. */
export class Refusal extends Error {
  constructor(
    readonly status: number,
    message: string,
    readonly code = "refused",
  ) {
    super(message);
  }
}

export const png = (bytes: Uint8Array) => new Answer(200, bytes, { "content-type": "image/png" });
export const html = (page: string) => new Answer(200, page, { "content-type": "text/html; charset=utf-8" });
export const redirect = (location: string) => new Answer(302, undefined, { location });

/** The value, or a 404 for the client when there is none. */
export function found<Value>(value: Value | null | undefined, message = "Not found."): Value {
  if (value == null) throw new Refusal(404, message, "not_found");
  return value;
}

function isStream(body: Body | undefined): body is AsyncIterable<Uint8Array | string> {
  return typeof body === "object" && body !== null && Symbol.asyncIterator in body;
}

function encode(body: Body | undefined): { bytes: Uint8Array; type?: string } {
  if (body === undefined) return { bytes: new Uint8Array() };
  if (body instanceof Uint8Array) return { bytes: body, type: "application/octet-stream" };
  if (typeof body === "string") return { bytes: Buffer.from(body), type: "text/plain; charset=utf-8" };
  return { bytes: Buffer.from(JSON.stringify(body)), type: "application/json" };
}

/** How a script spoils an answer: see `Script`. */
export interface Damage {
  cutAfter?: number;
  stallAfter?: number;
  corrupt?: boolean;
}

const corrupted = (bytes: Uint8Array) => Buffer.from(bytes).map((byte) => byte ^ 0x5a);

/** Writes the answer, spoilt as `damage` says. */
export async function send(response: ServerResponse, answer: Answer, damage: Damage = {}): Promise<void> {
  if (isStream(answer.body)) {
    response.writeHead(answer.status, answer.headers).flushHeaders();
    if (damage.stallAfter !== undefined) return;
    // A client that leaves in the middle of a stream is no fault of the service.
    return pipeline(answer.body, response).catch(() => {});
  }
  const { bytes: plain, type } = encode(answer.body);
  const bytes = damage.corrupt ? corrupted(plain) : plain;
  if (type) response.setHeader("content-type", type);
  if (answer.status !== 204) response.setHeader("content-length", bytes.length);
  response.writeHead(answer.status, answer.headers);
  const { cutAfter, stallAfter } = damage;
  if (stallAfter !== undefined) response.flushHeaders();
  if (stallAfter !== undefined) response.write(bytes.subarray(0, stallAfter));
  else if (cutAfter === undefined) response.end(bytes);
  else response.write(bytes.subarray(0, cutAfter), () => response.destroy());
}
