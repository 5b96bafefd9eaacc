/**
 * Pictures made from their inputs alone, kept once made. Making one runs on the stand-ins' only thread, where a
 * news cover takes some 50 to 100 ms: made at every request, they held up every other answer while a page loaded.
 */
const made = new Map<string, Uint8Array>();

export function remembered(key: string, make: () => Uint8Array): Uint8Array {
  let bytes = made.get(key);
  if (!bytes) {
    bytes = make();
    made.set(key, bytes);
  }
  return bytes;
}
