import { unzipSync, Zip, ZipDeflate, zipSync } from "fflate";

/** Entries by path. An object is stored as JSON; a path that ends in "/" is a folder. */
export type ZipEntries = Record<string, Uint8Array | string | object>;

// A fixed time keeps an archive's digest the same from run to run.
const ENTRY_TIME = new Date(2024, 0, 1, 12);

export function bytesOf(content: ZipEntries[string]): Uint8Array {
  if (content instanceof Uint8Array) return content;
  return Buffer.from(typeof content === "string" ? content : JSON.stringify(content, null, 2));
}

export function zip(entries: ZipEntries): Buffer {
  const files = Object.entries(entries).map(([path, content]) => [path, bytesOf(content)] as const);
  return Buffer.from(zipSync(Object.fromEntries(files), { mtime: ENTRY_TIME }));
}

/** Entries in the order given, where a name may come twice, as in archives put together by hand. */
export function zipInOrder(entries: [string, ZipEntries[string]][]): Buffer {
  const chunks: Uint8Array[] = [];
  const archive = new Zip((error, chunk) => {
    if (error) throw error;
    chunks.push(chunk);
  });
  for (const [path, content] of entries) {
    const file = new ZipDeflate(path);
    file.mtime = ENTRY_TIME;
    archive.add(file);
    file.push(bytesOf(content), true);
  }
  archive.end();
  return Buffer.concat(chunks);
}

export function jar(entries: ZipEntries, manifest: Record<string, string> = {}): Buffer {
  const lines = Object.entries({ "Manifest-Version": "1.0", ...manifest }).map(
    ([key, value]) => `${key}: ${value}\r\n`,
  );
  return zip({ "META-INF/MANIFEST.MF": `${lines.join("")}\r\n`, ...entries });
}

export function unzip(archive: Uint8Array): Record<string, Buffer> {
  return Object.fromEntries(Object.entries(unzipSync(archive)).map(([path, bytes]) => [path, Buffer.from(bytes)]));
}
