/** Whether a pasted link can play as a track. */
import { cutText } from "@/lib";

const PROBE_MS = 6_000;
export const TITLE_LENGTH = 120;

/** Hosts whose songs cannot be taken as audio, each with the reason the player reads. */
const CLOSED_SERVICES: [hosts: string[], reason: string][] = [
  [
    ["youtube.com", "youtu.be", "youtube-nocookie.com"],
    "YouTube links can't play in the game: YouTube doesn't let apps take the audio. Open it in your browser.",
  ],
  [
    ["spotify.com", "spotify.link", "spoti.fi"],
    "Spotify songs can't play in the game: Spotify only streams in its own app. Keep it playing there.",
  ],
  [
    ["soundcloud.com", "music.apple.com", "deezer.com", "tidal.com", "twitch.tv"],
    "That site's songs only play on its own page or app. Use a direct link to an audio file or stream.",
  ],
];

/** Answers of a server that sent a page rather than sound. */
const PAGE_TYPES = ["text/html", "application/json", "image/", "video/x-ms"];

export type LinkCheck = { ok: true; url: string; title: string } | { ok: false; reason: string };

const isUnder = (host: string, domain: string) => host === domain || host.endsWith(`.${domain}`);

function parse(text: string): URL | null {
  try {
    return new URL(text.trim());
  } catch {
    return null;
  }
}

function decoded(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

export function linkTitle(url: URL): string {
  const segment = url.pathname.split("/").findLast((part) => part !== "") ?? "";
  const name = decoded(segment)
    .replace(/\.[a-z0-9]{2,4}$/i, "")
    .replace(/[_-]+/g, " ")
    .trim();
  return cutText(name || url.hostname, TITLE_LENGTH);
}

function refusalOf(url: URL): string | null {
  if (url.protocol !== "http:" && url.protocol !== "https:") return "Only http and https links can play";
  if (url.username || url.password) return "Links with a password inside can't play";
  const host = url.hostname.toLowerCase();
  return CLOSED_SERVICES.find(([hosts]) => hosts.some((domain) => isUnder(host, domain)))?.[1] ?? null;
}

/** A probe that fails for any reason lets the link through: many streams answer nothing to a page's request. */
async function isPage(url: URL): Promise<boolean> {
  try {
    const answer = await fetch(url, { method: "HEAD", redirect: "follow", signal: AbortSignal.timeout(PROBE_MS) });
    const type = answer.headers.get("content-type")?.toLowerCase() ?? "";
    return answer.ok && PAGE_TYPES.some((page) => type.startsWith(page));
  } catch {
    return false;
  }
}

export async function checkStreamUrl(text: string): Promise<LinkCheck> {
  const url = parse(text);
  if (!url) return { ok: false, reason: "That doesn't look like a link" };
  const refusal = refusalOf(url);
  if (refusal) return { ok: false, reason: refusal };
  if (await isPage(url))
    return { ok: false, reason: "That link is a page, not an audio file. Use a direct link to an mp3, ogg or stream." };
  return { ok: true, url: url.href, title: linkTitle(url) };
}
