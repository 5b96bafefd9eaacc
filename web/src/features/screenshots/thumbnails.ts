/** Small copies of the pictures for the tiles: a long gallery scrolls past full-size ones too slowly. */
import { useEffect, useState } from "react";
import { orvel, type Screenshot } from "@/bridge";

/**
 * Asks sent and not yet answered. The native side makes a few copies at a time; more asks in flight would only queue
 * there, where a tile that scrolled away can no longer take its ask back.
 */
const AT_ONCE = 6;

type Listener = (url: string) => void;

interface Ask {
  id: string;
  fullSize: string;
  /** The tiles that wait for it. */
  listeners: Set<Listener>;
}

/** Sent once for each version of a file, and kept while the gallery's list holds that version. */
const made = new Map<string, Promise<string>>();
/** Not sent yet, in the order asked; an ask leaves as soon as no tile waits for it any more. */
const waiting = new Map<string, Ask>();
let inFlight = 0;

const versionOf = ({ id, date, size }: Screenshot) => `${id}\n${date}\n${size}`;

function send(version: string, { id, fullSize, listeners }: Ask) {
  inFlight++;
  // A picture that cannot be made small is shown as it is.
  const thumbnail = orvel.shots.thumbnail(id).catch(() => fullSize);
  made.set(version, thumbnail);
  void thumbnail.then((url) => {
    inFlight--;
    for (const listener of listeners) listener(url);
    sendWaiting();
  });
}

function sendWaiting() {
  for (const [version, ask] of waiting) {
    if (inFlight >= AT_ONCE) return;
    waiting.delete(version);
    send(version, ask);
  }
}

/** Calls `listener` with the address of the small copy. What it answers stops that, and takes back an ask not sent. */
function askThumbnail(version: string, id: string, fullSize: string, listener: Listener): () => void {
  const known = made.get(version);
  if (known) {
    let wanted = true;
    void known.then((url) => wanted && listener(url));
    return () => {
      wanted = false;
    };
  }
  const ask = waiting.get(version) ?? { id, fullSize, listeners: new Set<Listener>() };
  ask.listeners.add(listener);
  waiting.set(version, ask);
  sendWaiting();
  return () => {
    ask.listeners.delete(listener);
    if (ask.listeners.size === 0 && waiting.get(version) === ask) waiting.delete(version);
  };
}

/**
 * Lets go of what is kept for versions that the list no longer holds: every picture taken, renamed, saved again or
 * deleted leaves one behind, which would stay for as long as the launcher runs.
 */
export function keepThumbnailsOf(shots: readonly Screenshot[]): void {
  const listed = new Set(shots.map(versionOf));
  for (const version of made.keys()) {
    if (!listed.has(version)) made.delete(version);
  }
}

/** The address of the tile's picture once it is known. A list read again keeps what was shown. */
export function useThumbnail(shot: Screenshot): string | undefined {
  const { id, url: fullSize } = shot;
  const version = versionOf(shot);
  const [shown, setShown] = useState<{ version: string; url: string }>();
  useEffect(() => askThumbnail(version, id, fullSize, (url) => setShown({ version, url })), [version, id, fullSize]);
  return shown?.version === version ? shown.url : undefined;
}
