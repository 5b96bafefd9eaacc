/** Tracks: how they are named and made, and which stored ones can still play. */
import { assetUrl } from "@/bridge";
import { cutText, isObject } from "@/lib";
import { TITLE_LENGTH } from "./links";
import { RADIO_QUEUE_LIMIT, type Track } from "./types";

/** 16 hex digits of the SHA-1 of the kind and the source: for a file its path as picked, not its asset address. */
export async function radioItemId(kind: Track["kind"], src: string): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-1", new TextEncoder().encode(`${kind}:${src}`));
  return [...new Uint8Array(digest).slice(0, 8)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

function fileTitle(path: string): string {
  const name = path.split(/[\\/]/).pop() ?? path;
  return cutText(name.replace(/\.[^.]*$/, "").replaceAll("_", " "), TITLE_LENGTH);
}

export async function fileTrack(path: string): Promise<Track> {
  return {
    id: await radioItemId("file", path),
    kind: "file",
    src: assetUrl(path),
    title: fileTitle(path),
    artist: null,
  };
}

export async function linkTrack(url: string, title: string): Promise<Track> {
  return { id: await radioItemId("url", url), kind: "url", src: url, title, artist: null };
}

function isTrack(value: unknown): value is Track {
  if (!isObject(value)) return false;
  const { id, kind, src, title, artist } = value;
  const texts = typeof id === "string" && typeof src === "string" && typeof title === "string";
  return texts && (kind === "file" || kind === "url") && (artist === null || typeof artist === "string");
}

/** Stored tracks that still play: files the native side allows again, and web links. */
export function playableTracks(stored: unknown, allowedFiles: ReadonlySet<string>): Track[] {
  if (!Array.isArray(stored)) return [];
  const playable = (track: Track) =>
    track.kind === "file" ? allowedFiles.has(track.src) : /^https?:\/\//i.test(track.src);
  return stored.filter(isTrack).filter(playable).slice(0, RADIO_QUEUE_LIMIT);
}
