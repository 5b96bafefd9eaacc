import { MIB, pickFiles, readBase64 } from "@/lib";
import type { IncomingFile } from "../types";

const MAX_FILES = 50;
// A call holds all of its files at once, on both sides; larger files go one to a call, so that a drop of several
// large packs is never held in memory together.
const MAX_CALL_BYTES = 32 * MIB;
// Each piece is a whole number of base64 groups, of 4 MiB, which both sides parse and decode one at a time.
const PIECE_BYTES = 3 * MIB;

interface AddResult {
  added: string[];
  rejected: string[];
  blocked?: string[];
  doubtful?: string[];
  misnamed?: string[];
}

/** The lists of names that only some groups' answers have. */
const OPTIONAL_LISTS = ["blocked", "doubtful", "misnamed"] as const;

interface Intake<R extends AddResult> {
  extension: string;
  maxBytes: number;
  send(version: string, files: IncomingFile[]): Promise<R>;
}

/** Consecutive runs of files whose content comes to at most `MAX_CALL_BYTES`, unless it is one file alone. */
function callBatches(files: File[], contentBytes: (file: File) => number): File[][] {
  const batches: File[][] = [];
  let bytes = 0;
  for (const file of files) {
    const batch = batches.at(-1);
    const size = contentBytes(file);
    if (batch && bytes + size <= MAX_CALL_BYTES) {
      batch.push(file);
      bytes += size;
    } else {
      batches.push([file]);
      bytes = size;
    }
  }
  return batches;
}

/** One text for a small file; pieces of `PIECE_BYTES` each for a larger one. */
async function encodeContent(file: File): Promise<string | string[]> {
  if (file.size <= PIECE_BYTES) return readBase64(file);
  const pieces: string[] = [];
  for (let start = 0; start < file.size; start += PIECE_BYTES) {
    pieces.push(await readBase64(file.slice(start, start + PIECE_BYTES), file.name));
  }
  return pieces;
}

/** The `pick` and `addDropped` members of a group that copies the player's files into a game profile. */
export function fileIntake<R extends AddResult>({ extension, maxBytes, send }: Intake<R>) {
  // An oversized file goes without its content, so that the native side rejects it by name.
  const contentBytes = (file: File) => (file.size > maxBytes ? 0 : file.size);
  const encode = async (file: File): Promise<IncomingFile> => ({
    name: file.name,
    size: file.size,
    dataBase64: contentBytes(file) > 0 ? await encodeContent(file) : "",
  });

  /** One call per batch, in order; the answer is the last one's, with every batch's names. */
  async function addDropped(version: string, files: Iterable<File>): Promise<R> {
    const results: R[] = [];
    for (const batch of callBatches([...files].slice(0, MAX_FILES), contentBytes)) {
      results.push(await send(version, await Promise.all(batch.map(encode))));
    }
    const last = results.at(-1) ?? (await send(version, []));
    const names = (key: keyof AddResult) => results.flatMap((result) => result[key] ?? []);
    const optional = OPTIONAL_LISTS.filter((key) => last[key]).map((key) => [key, names(key)]);
    return { ...last, added: names("added"), rejected: names("rejected"), ...Object.fromEntries(optional) };
  }

  /** Answers null when nothing was chosen. */
  async function pick(version: string): Promise<R | null> {
    const files = await pickFiles(extension, { multiple: true });
    return files.length > 0 ? addDropped(version, files) : null;
  }

  return { pick, addDropped };
}
