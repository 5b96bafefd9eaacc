import type { WebSocket } from "ws";
import { Refusal, type Body } from "./answer";
import type { Request } from "./request";
import { Target, type ParamsOf } from "./target";

/** Returns a body (200), nothing (204) or an `Answer`, or throws a `Refusal`. */
export type Handler<Params = Record<string, string>> = (request: Request<Params>) => Body | void | Promise<Body | void>;

/** Checks an upgrade request (it may throw a `Refusal`) and returns what to do with the open socket. */
export type SocketHandler<Params = Record<string, string>> = (request: Request<Params>) => (socket: WebSocket) => void;

type Table<H> = { target: Target; handler: H }[];

function choose<H>(table: Table<H>, request: Request): H {
  for (const { target, handler } of table) {
    const params = target.match(request);
    if (!params) continue;
    request.params = params;
    return handler;
  }
  throw new Refusal(404, `The sandbox has no stand-in for ${request.method} ${request.path}.`, "not_found");
}

/** Routes of all services. An address is a path of the maker's service or a whole "https://host/path". */
export class Router {
  private readonly handlers: Table<Handler> = [];
  private readonly socketHandlers: Table<SocketHandler> = [];

  readonly get = this.registrar("GET");
  readonly post = this.registrar("POST");
  readonly put = this.registrar("PUT");
  readonly patch = this.registrar("PATCH");
  readonly delete = this.registrar("DELETE");

  socket<Address extends string>(address: Address, handler: SocketHandler<ParamsOf<Address>>): void {
    this.socketHandlers.push({ target: new Target(address), handler: handler as unknown as SocketHandler });
  }

  handle: Handler = (request) => choose(this.handlers, request)(request);
  handleUpgrade: SocketHandler = (request) => choose(this.socketHandlers, request)(request);

  private registrar(method: string) {
    return <Address extends string>(address: Address, handler: Handler<ParamsOf<Address>>): void => {
      this.handlers.push({ target: new Target(`${method} ${address}`), handler: handler as unknown as Handler });
    };
  }
}
