import { createHash, randomBytes } from "node:crypto";

type Data = Uint8Array | string;

const hexDigest = (algorithm: string) => (data: Data) => createHash(algorithm).update(data).digest("hex");

export const sha1 = hexDigest("sha1");
export const sha256 = hexDigest("sha256");
export const sha512 = hexDigest("sha512");

export const randomHex = (bytes: number) => randomBytes(bytes).toString("hex");

/** Numbers from 0 up to 1 that are always the same for one seed. */
export function seededRandom(seed: string): () => number {
  let count = 0;
  return () => createHash("sha1").update(`${seed}:${count++}`).digest().readUInt32BE() / 2 ** 32;
}
