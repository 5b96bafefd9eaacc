/** Small copies of the pictures for the tiles: a long gallery scrolls past full-size ones too slowly. */
import { useEffect, useState } from "react";
import { orvel, type Screenshot } from "@/bridge";
import { MIB } from "@/lib";

/**
 * Asks sent and not yet answered. The native side makes a few copies at a time; more asks in flight would only queue
 * there, where a tile that scrolled away can no longer take its ask back.
 */
const AT_ONCE = 6;
/**
 * How many copies that no tile shows are kept, and what they may hold, the longest unshown let go first: enough for a
 * gallery visited again or scrolled back a few screens. The engine keeps some 20 kB of its own for every picture
 * address the page holds, however small the picture.
 */
const UNSHOWN = { copies: 120, bytes: 16 * MIB };

type Listener = (url: string) => void;

interface Ask {
  id: string;
  fullSize: string;
  /** The tiles that wait for it. */
  listeners: Set<Listener>;
}

/**
 * A copy's bytes are held as a picture of the page's own (a `blob:` address) rather than shown by the launcher's
 * address. The engine keeps every address it has loaded a picture from until its cache is full, counted by the bytes
 * it was sent, at some 25 kB of its own for each small copy: a gallery whose pictures change grew the web process for
 * as long as it ran. An address of the page's own that it takes back leaves next to nothing.
 */
interface Copy {
  /** The address that the tiles show. */
  url: Promise<string>;
  /** The page's own address, once it holds the bytes. */
  held?: string;
  bytes: number;
  forgotten: boolean;
}

/** Sent once for each version of a file, in the order last shown. */
const made = new Map<string, Copy>();
/** How many tiles show each version now. */
const shownBy = new Map<string, number>();
/** The versions that the gallery's list holds; a copy of any other goes once no tile shows it. */
let listed: ReadonlySet<string> = new Set();
/** Not sent yet, in the order asked; an ask leaves as soon as no tile waits for it any more. */
const waiting = new Map<string, Ask>();
let inFlight = 0;
let trimDue = false;

const versionOf = ({ id, date, size }: Screenshot) => `${id}\n${date}\n${size}`;

/** The copy's bytes as a picture of the page's own; the launcher's address when they cannot be read. */
async function hold(copy: Copy, address: string): Promise<string> {
  try {
    const response = await fetch(address);
    if (!response.ok) return address;
    const picture = await response.blob();
    if (copy.forgotten) return address;
    copy.bytes = picture.size;
    copy.held = URL.createObjectURL(picture);
    return copy.held;
  } catch {
    return address;
  }
}

function forget(version: string, copy: Copy) {
  made.delete(version);
  copy.forgotten = true;
  if (copy.held) URL.revokeObjectURL(copy.held);
}

function trim() {
  trimDue = false;
  const unshown = { copies: 0, bytes: 0 };
  for (const [version, copy] of [...made].reverse()) {
    if (shownBy.get(version)) continue;
    if (!listed.has(version)) {
      forget(version, copy);
      continue;
    }
    unshown.copies++;
    unshown.bytes += copy.bytes;
    if (unshown.copies > UNSHOWN.copies || unshown.bytes > UNSHOWN.bytes) forget(version, copy);
  }
}

/** Once for all the tiles that a change of the list or a scroll takes away at once. */
function trimSoon() {
  if (trimDue) return;
  trimDue = true;
  queueMicrotask(trim);
}

function send(version: string, { id, fullSize, listeners }: Ask) {
  inFlight++;
  const copy: Copy = { url: Promise.resolve(fullSize), bytes: 0, forgotten: false };
  // A picture that cannot be made small is shown as it is.
  copy.url = orvel.shots.thumbnail(id).then(
    (address) => hold(copy, address),
    () => fullSize,
  );
  made.set(version, copy);
  void copy.url.then((url) => {
    inFlight--;
    for (const listener of listeners) listener(url);
    sendWaiting();
    trimSoon();
  });
}

function sendWaiting() {
  for (const [version, ask] of waiting) {
    if (inFlight >= AT_ONCE) return;
    waiting.delete(version);
    send(version, ask);
  }
}

function showKnown(version: string, copy: Copy, listener: Listener): () => void {
  made.delete(version);
  made.set(version, copy);
  let wanted = true;
  void copy.url.then((url) => wanted && listener(url));
  return () => {
    wanted = false;
  };
}

function askNew(version: string, id: string, fullSize: string, listener: Listener): () => void {
  const ask = waiting.get(version) ?? { id, fullSize, listeners: new Set<Listener>() };
  ask.listeners.add(listener);
  waiting.set(version, ask);
  sendWaiting();
  return () => {
    ask.listeners.delete(listener);
    if (ask.listeners.size === 0 && waiting.get(version) === ask) waiting.delete(version);
  };
}

/** Calls `listener` with the address of the small copy. What it answers stops that, and takes back an ask not sent. */
function askThumbnail(version: string, id: string, fullSize: string, listener: Listener): () => void {
  shownBy.set(version, (shownBy.get(version) ?? 0) + 1);
  const known = made.get(version);
  const stop = known ? showKnown(version, known, listener) : askNew(version, id, fullSize, listener);
  return () => {
    stop();
    const left = (shownBy.get(version) ?? 1) - 1;
    if (left > 0) shownBy.set(version, left);
    else shownBy.delete(version);
    trimSoon();
  };
}

/**
 * Lets go of what is kept for versions that the list no longer holds: every picture taken, renamed, saved again or
 * deleted leaves one behind, which would stay for as long as the launcher runs.
 */
export function keepThumbnailsOf(shots: readonly Screenshot[]): void {
  listed = new Set(shots.map(versionOf));
  trimSoon();
}

/** The address of the tile's picture once it is known. A list read again keeps what was shown. */
export function useThumbnail(shot: Screenshot): string | undefined {
  const { id, url: fullSize } = shot;
  const version = versionOf(shot);
  const [shown, setShown] = useState<{ version: string; url: string }>();
  useEffect(() => askThumbnail(version, id, fullSize, (url) => setShown({ version, url })), [version, id, fullSize]);
  return shown?.version === version ? shown.url : undefined;
}
