import { useEffect, useState } from "react";
import { isShowablePicture } from "./pictures";

/** Larger than any icon, cover or preview that a service sends; a picture is held whole until it is checked. */
export const MAX_PICTURE_BYTES = 4 << 20;
/** How many bytes of checked pictures stay ready to show again, the oldest let go first. */
const KEPT_BYTES = 48 << 20;

/** Each outside address, and what the page may show for it: a local address of its checked bytes, or null. */
const kept = new Map<string, Promise<string | null>>();
const settled = new Map<string, string | null>();
const sizes = new Map<string, number>();
let keptBytes = 0;

/** Whether the page would fetch this address from outside; pictures of its own and the launcher's are checked there. */
export function isOutsideAddress(address: string): boolean {
  return /^https?:/i.test(address);
}

async function boundedBytes(response: Response): Promise<Uint8Array<ArrayBuffer>> {
  const reader = response.body?.getReader();
  const chunks: Uint8Array[] = [];
  let size = 0;
  for (let read = await reader?.read(); read && !read.done; read = await reader?.read()) {
    size += read.value.length;
    if (size > MAX_PICTURE_BYTES) {
      await reader?.cancel();
      throw new Error("The picture is too large to show.");
    }
    chunks.push(read.value);
  }
  const bytes = new Uint8Array(size);
  chunks.reduce((at, chunk) => (bytes.set(chunk, at), at + chunk.length), 0);
  return bytes;
}

/**
 * Fetches a picture from outside and checks its header, so that nothing decodes one that declares more pixels than
 * the page can hold. The bytes checked are the bytes shown: the address is never fetched a second time. The request
 * ends once `signal` aborts.
 */
export async function fetchShowablePicture(address: string, signal?: AbortSignal): Promise<Blob> {
  const response = await fetch(address, { mode: "cors", credentials: "omit", signal });
  if (!response.ok) throw new Error(`The picture could not be fetched (HTTP ${response.status}).`);
  const bytes = await boundedBytes(response);
  if (!isShowablePicture(bytes)) throw new Error("The picture is too large to show.");
  return new Blob([bytes], { type: response.headers.get("content-type") ?? "" });
}

function forget(address: string) {
  const shown = kept.get(address);
  kept.delete(address);
  settled.delete(address);
  keptBytes -= sizes.get(address) ?? 0;
  sizes.delete(address);
  void shown?.then((local) => local && URL.revokeObjectURL(local));
}

/** Counts a picture's bytes, and lets go of the oldest checked pictures beyond `KEPT_BYTES`, never the newest. */
function holdBytes(address: string, size: number) {
  sizes.set(address, size);
  keptBytes += size;
  for (const oldest of kept.keys()) {
    if (keptBytes <= KEPT_BYTES || oldest === address) break;
    if (settled.has(oldest)) forget(oldest);
  }
}

async function check(address: string): Promise<string | null> {
  const picture = await fetchShowablePicture(address).catch(() => null);
  const local = picture && URL.createObjectURL(picture);
  if (!kept.has(address)) return local;
  settled.set(address, local);
  holdBytes(address, picture?.size ?? 0);
  return local;
}

/** What the page may show for a picture: the address itself when it is not from outside, or null when refused. */
export function showablePicture(address: string): Promise<string | null> {
  if (!isOutsideAddress(address)) return Promise.resolve(address);
  const known = kept.get(address);
  if (known) {
    kept.delete(address);
    kept.set(address, known);
    return known;
  }
  const shown = check(address);
  kept.set(address, shown);
  return shown;
}

/** What an outside picture was found to be, when it is known already; undefined while nobody has checked it. */
function settledPicture(address: string): string | null | undefined {
  if (!isOutsideAddress(address)) return address;
  return settled.has(address) ? settled.get(address) : undefined;
}

/**
 * The address to give an image element, a background or a poster for a picture: undefined while it is being checked and
 * when it is refused, so that the place shows its placeholder. A picture checked before shows at once.
 */
export function usePicture(address: string | null | undefined): string | undefined {
  const known = address ? settledPicture(address) : undefined;
  const [checked, setChecked] = useState<{ address: string; local: string | null }>();
  useEffect(() => {
    if (!address || known !== undefined) return;
    let current = true;
    void showablePicture(address).then((local) => current && setChecked({ address, local }));
    return () => {
      current = false;
    };
  }, [address, known]);
  if (!address) return undefined;
  if (known !== undefined) return known ?? undefined;
  return checked?.address === address ? (checked.local ?? undefined) : undefined;
}
