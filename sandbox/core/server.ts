import { once } from "node:events";
import { createServer, STATUS_CODES, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import type { Duplex } from "node:stream";
import { TLSSocket } from "node:tls";
import { WebSocketServer } from "ws";
import { Answer, Refusal, send } from "./answer";
import type { Authority } from "./authority";
import { Request } from "./request";
import type { Router } from "./router";
import { scriptedHandler, type Scripts } from "./scripts";

const CORS_HEADERS = ["origin", "methods", "headers"].map((name) => `access-control-allow-${name}`);

function failureAnswer(error: unknown): Answer {
  if (error instanceof Refusal) return new Answer(error.status, { error: error.code, message: error.message });
  console.error("A stand-in failed:", error);
  return new Answer(500, { error: "internal", message: String(error) });
}

interface Parts {
  router: Router;
  scripts: Scripts;
  authority: Authority;
  onRequest(request: Request): void;
  onHandled(request: Request): void;
}

/** One loopback port that is both the maker's service and an HTTPS proxy, whose tunnels all end here. */
export class Server {
  private readonly http = createServer({ keepAliveTimeout: 0, requestTimeout: 0 });
  private readonly webSockets = new WebSocketServer({ noServer: true });
  private readonly connections = new Set<Duplex>();

  constructor(private readonly parts: Parts) {
    this.http.on("connection", (socket) => this.track(socket));
    this.http.on("request", (message, response) => this.answer(message, response).catch(() => response.destroy()));
    this.http.on("connect", (message, socket) => this.tunnel(message, socket).catch(() => socket.destroy()));
    this.http.on("upgrade", (message, socket, head) =>
      this.upgrade(message, socket, head).catch(() => socket.destroy()),
    );
  }

  /** Answers the address it listens on. */
  async listen(): Promise<string> {
    await once(this.http.listen(0, "127.0.0.1"), "listening");
    return `http://127.0.0.1:${(this.http.address() as AddressInfo).port}`;
  }

  async close(): Promise<void> {
    const closed = new Promise((resolve) => this.http.close(resolve));
    this.connections.forEach((socket) => socket.destroy());
    await closed;
  }

  private track(socket: Duplex) {
    this.connections.add(socket);
    socket.on("error", () => socket.destroy());
    socket.on("close", () => this.connections.delete(socket));
  }

  private async answer(message: IncomingMessage, response: ServerResponse) {
    CORS_HEADERS.forEach((name) => response.setHeader(name, "*"));
    if (message.method === "OPTIONS") return send(response, new Answer(204));
    const request = await Request.read(message);
    this.parts.onRequest(request);
    const script = await this.parts.scripts.take(request);
    if (script.drop) return void response.destroy();
    const handler = scriptedHandler(script) ?? this.parts.router.handle;
    const answer = await Promise.resolve(request).then(handler).then(Answer.of, failureAnswer);
    this.parts.onHandled(request);
    await send(response, answer, script);
  }

  private async tunnel(message: IncomingMessage, socket: Duplex) {
    const secureContext = await this.parts.authority.contextFor(new URL(`https://${message.url}`).hostname);
    socket.write("HTTP/1.1 200 Connection Established\r\n\r\n");
    this.http.emit("connection", new TLSSocket(socket, { isServer: true, secureContext }));
  }

  private async upgrade(message: IncomingMessage, socket: Duplex, head: Buffer) {
    const refuse = (status: number) =>
      void socket.end(`HTTP/1.1 ${status} ${STATUS_CODES[status]}\r\nContent-Length: 0\r\n\r\n`);
    const request = Request.withoutBody(message);
    this.parts.onRequest(request);
    const script = await this.parts.scripts.take(request);
    if (script.drop) return void socket.destroy();
    if (script.status) return refuse(script.status);
    try {
      const serve = this.parts.router.handleUpgrade(request);
      this.webSockets.handleUpgrade(message, socket, head, (webSocket) => {
        serve(webSocket.on("error", () => webSocket.terminate()));
      });
    } catch (error) {
      refuse(failureAnswer(error).status);
    }
  }
}
