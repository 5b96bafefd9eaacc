/**
 * The wire to the native side: calls with one reply each, events, and ordered channels.
 * Messages are JSON texts, in the same shapes that `orvel-drive` reads and writes.
 */
import { tellEach } from "../lib/emitter";

/** Injected by the native window before any page script runs. */
export interface Host {
  post(message: string): void;
  /** Sets the one receiver of the native side's messages. */
  receive(receiver: (message: string) => void): void;
}

declare global {
  interface Window {
    orvelHost?: Host;
  }
}

type Message =
  | { id: number; ok: unknown }
  | { id: number; error: string }
  | { event: string; payload: unknown }
  | { channel: string; payload: unknown };

type Listener = (payload: unknown) => void;

const calls = new Map<number, { resolve: Listener; reject: (error: Error) => void }>();
const eventListeners = new Map<string, Set<Listener>>();
const channels = new Map<string, Listener>();
let connected: Host | undefined;

// A reloaded page must not take a late reply to its predecessor for its own.
let lastId = Date.now() * 1000;

function deliver(text: string) {
  const message = JSON.parse(text) as Message;
  if ("event" in message) {
    tellEach(eventListeners.get(message.event) ?? [], message.payload);
  } else if ("channel" in message) {
    channels.get(message.channel)?.(message.payload);
  } else {
    const call = calls.get(message.id);
    calls.delete(message.id);
    if ("error" in message) call?.reject(new Error(message.error));
    else call?.resolve(message.ok);
  }
}

/** Attaches to the injected host, once per host. */
export function connectToHost(): Host | undefined {
  if (connected !== window.orvelHost) {
    connected = window.orvelHost;
    connected?.receive(deliver);
  }
  return connected;
}

/** Calls a native command. Rejects with an `Error` that holds the command's sentence. */
export function callHost(command: string, args: object = {}): Promise<unknown> {
  return new Promise((resolve, reject) => {
    const host = connectToHost();
    if (!host) throw new Error("This page only works inside Orvel Client.");
    const id = ++lastId;
    calls.set(id, { resolve, reject });
    host.post(JSON.stringify({ id, command, args }));
  });
}

/** Listens to a native event until the returned function is called. */
export function listenToHost(event: string, listener: Listener): () => void {
  connectToHost();
  const listeners = eventListeners.get(event) ?? new Set();
  const subscription: Listener = (payload) => listener(payload);
  eventListeners.set(event, listeners.add(subscription));
  return () => void listeners.delete(subscription);
}

/** Opens a channel. Pass `handle` as a command's argument; its messages arrive in the order they were sent. */
export function openHostChannel(listener: Listener): { handle: string; close(): void } {
  const handle = `__CHANNEL__:${++lastId}`;
  channels.set(handle, listener);
  return { handle, close: () => void channels.delete(handle) };
}

const ASSET_PREFIX = "asset://localhost/";

/** The address of a local file that a command has allowed the pages to load. */
export function assetUrl(path: string): string {
  return ASSET_PREFIX + encodeURIComponent(path);
}

/** Whether the launcher serves this address itself: a local file, or a picture that it reads for the page. */
export function isAssetUrl(url: string): boolean {
  return url.startsWith(ASSET_PREFIX);
}

/** The file behind an `assetUrl`; null for any other address. */
export function assetPath(url: string): string | null {
  return url.startsWith(ASSET_PREFIX) ? decodeURIComponent(url.slice(ASSET_PREFIX.length)) : null;
}
