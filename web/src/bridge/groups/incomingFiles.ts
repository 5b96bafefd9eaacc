import { pickFiles, readBase64 } from "@/lib";
import type { IncomingFile } from "../types";

const MAX_FILES = 50;

interface Intake<R> {
  extension: string;
  maxBytes: number;
  send(version: string, files: IncomingFile[]): Promise<R>;
}

/** The `pick` and `addDropped` members of a group that copies the player's files into a game profile. */
export function fileIntake<R>({ extension, maxBytes, send }: Intake<R>) {
  // An oversized file goes without its content, so that the native side rejects it by name.
  const encode = async (file: File): Promise<IncomingFile> => ({
    name: file.name,
    size: file.size,
    dataBase64: file.size > maxBytes ? "" : await readBase64(file),
  });

  async function addDropped(version: string, files: Iterable<File>): Promise<R> {
    return send(version, await Promise.all([...files].slice(0, MAX_FILES).map(encode)));
  }

  /** Answers null when nothing was chosen. */
  async function pick(version: string): Promise<R | null> {
    const files = await pickFiles(extension, { multiple: true });
    return files.length > 0 ? addDropped(version, files) : null;
  }

  return { pick, addDropped };
}
