import type { RawData, WebSocket } from "ws";
import { defineService, type Request, type Sandbox } from "../core";
import { requireUser, type User } from "./users";

const AUTH_PROTOCOL = "orvel-auth";
const KEEP_ALIVE_MS = 25_000;
export const SUSPENDED_CLOSE_CODE = 4003;

export type LiveMessage = { type: string } & Record<string, unknown>;

type MessageHandler = (user: User, message: LiveMessage) => void;
type PresenceHandler = (user: User, online: boolean) => void;

/** The live connections. It carries messages and knows only `hello`; other services give the rest their meaning. */
export const realtime = defineService({
  state: () => ({
    connections: new Map<WebSocket, User>(),
    messageHandlers: [] as { type: string; handle: MessageHandler }[],
    presenceHandlers: [] as PresenceHandler[],
  }),
  routes(on, _state, sandbox) {
    on.socket("/ws", (request) => {
      const user = requireUser(sandbox, { bearer: offeredToken(request) });
      return (socket) => serve(sandbox, user, socket);
    });
  },
});

/** A user's open connections. Close one with `SUSPENDED_CLOSE_CODE` to play a suspension. */
export function socketsOf(sandbox: Sandbox, uuid: string): WebSocket[] {
  return [...sandbox.state(realtime).connections].filter(([, user]) => user.uuid === uuid).map(([socket]) => socket);
}

export const isConnected = (sandbox: Sandbox, uuid: string) => socketsOf(sandbox, uuid).length > 0;

/** Sends to every connection of the user; a user without one misses it. */
export function pushTo(sandbox: Sandbox, uuid: string, message: LiveMessage): void {
  socketsOf(sandbox, uuid).forEach((socket) => socket.send(JSON.stringify(message)));
}

/**
 * Sends one text message of `count` fragments of spaces, each once the last has been written, until the connection
 * ends. Answers how many bytes were written.
 */
export async function sendInFragments(socket: WebSocket, fragmentBytes: number, count: number): Promise<number> {
  const fragment = " ".repeat(fragmentBytes);
  let sent = 0;
  for (let index = 0; index < count && socket.readyState === socket.OPEN; index++) {
    const error = await new Promise((done) => socket.send(fragment, { fin: index === count - 1 }, done));
    if (!error) sent += fragmentBytes;
  }
  return sent;
}

export function pushToAll(sandbox: Sandbox, message: LiveMessage): void {
  for (const socket of sandbox.state(realtime).connections.keys()) socket.send(JSON.stringify(message));
}

/** Handles what users send with this `type`. Call it from a service's `routes`. */
export function onLiveMessage<Fields = object>(
  sandbox: Sandbox,
  type: string,
  handle: (user: User, message: LiveMessage & Fields) => void,
): void {
  sandbox.state(realtime).messageHandlers.push({ type, handle: handle as MessageHandler });
}

/** Called after a user's first connection has been greeted, and when their last has closed. */
export function onPresenceChange(sandbox: Sandbox, handle: PresenceHandler): void {
  sandbox.state(realtime).presenceHandlers.push(handle);
}

function offeredToken({ headers }: Request<object>): string | undefined {
  const [protocol, token] = (headers["sec-websocket-protocol"] ?? "").split(/\s*,\s*/);
  return protocol === AUTH_PROTOCOL ? token : undefined;
}

function serve(sandbox: Sandbox, user: User, socket: WebSocket) {
  const { connections, presenceHandlers } = sandbox.state(realtime);
  const announce = (online: boolean) => presenceHandlers.forEach((handle) => handle(user, online));
  const wasConnected = isConnected(sandbox, user.uuid);
  connections.set(socket, user);
  keepAlive(socket);
  socket.on("message", (data) => dispatch(sandbox, user, data));
  socket.on("close", () => {
    connections.delete(socket);
    if (!isConnected(sandbox, user.uuid)) announce(false);
  });
  socket.send(JSON.stringify({ type: "hello" }));
  if (!wasConnected) announce(true);
}

/** Drops a connection that leaves a ping unanswered until the next is due. */
function keepAlive(socket: WebSocket) {
  let answered = true;
  const timer = setInterval(() => {
    if (!answered) return socket.terminate();
    answered = false;
    socket.ping();
  }, KEEP_ALIVE_MS).unref();
  socket.on("pong", () => (answered = true));
  socket.on("close", () => clearInterval(timer));
}

function dispatch(sandbox: Sandbox, user: User, data: RawData) {
  try {
    const message = JSON.parse(String(data)) as LiveMessage;
    const handlers = sandbox.state(realtime).messageHandlers.filter(({ type }) => type === message.type);
    handlers.forEach(({ handle }) => handle(user, message));
  } catch (error) {
    console.error("A realtime message could not be handled:", error);
  }
}
