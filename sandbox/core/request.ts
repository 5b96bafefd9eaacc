import type { IncomingHttpHeaders, IncomingMessage } from "node:http";
import { buffer } from "node:stream/consumers";
import { TLSSocket } from "node:tls";
import { Refusal } from "./answer";

/** A request with its whole body, as handlers receive it and tests read it back. */
export class Request<Params = Record<string, string>> {
  /** The values of the route's `:name` and `*name` parts, percent-decoded. */
  params = {} as Params;
  readonly method: string;
  readonly url: URL;
  /** Path and query exactly as they were sent. */
  readonly rawPath: string;
  /** Header names are in lower case. */
  readonly headers: IncomingHttpHeaders;

  private constructor(
    message: IncomingMessage,
    readonly body: Buffer,
  ) {
    const scheme = message.socket instanceof TLSSocket ? "https" : "http";
    this.method = message.method ?? "GET";
    this.rawPath = message.url ?? "/";
    this.url = new URL(
      this.rawPath.startsWith("/") ? `${scheme}://${message.headers.host}${this.rawPath}` : this.rawPath,
    );
    this.headers = message.headers;
  }

  static async read(message: IncomingMessage): Promise<Request> {
    return new Request(message, await buffer(message));
  }

  static withoutBody(message: IncomingMessage): Request {
    return new Request(message, Buffer.alloc(0));
  }

  get path(): string {
    return this.url.pathname;
  }

  get query(): URLSearchParams {
    return this.url.searchParams;
  }

  get bearer(): string | undefined {
    return /^Bearer (.+)$/.exec(this.headers.authorization ?? "")?.[1];
  }

  text(): string {
    return this.body.toString("utf8");
  }

  json<Body = Record<string, unknown>>(): Body {
    try {
      return JSON.parse(this.text()) as Body;
    } catch {
      throw new Refusal(400, "The request's body is not JSON.");
    }
  }

  form(): URLSearchParams {
    return new URLSearchParams(this.text());
  }

  multipart(): Promise<FormData> {
    const headers = { "content-type": this.headers["content-type"] ?? "" };
    return new Response(new Uint8Array(this.body), { headers }).formData();
  }
}
