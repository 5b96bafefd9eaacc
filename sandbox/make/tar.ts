import { gzipSync } from "node:zlib";

/** A file, or a symbolic link when it has `linkTo`. Names have at most 100 bytes. */
export interface TarEntry {
  name: string;
  content?: string;
  mode?: number;
  linkTo?: string;
}

const BLOCK = 512;
const AT = { name: 0, mode: 100, size: 124, time: 136, checksum: 148, type: 156, link: 157, magic: 257 };

const octal = (value: number, digits: number) => value.toString(8).padStart(digits, "0");

function blocksOf({ name, content = "", mode = 0o644, linkTo }: TarEntry): Buffer {
  const size = Buffer.byteLength(content);
  const blocks = Buffer.alloc(BLOCK * (1 + Math.ceil(size / BLOCK)));
  blocks.write(name, AT.name);
  blocks.write(octal(mode, 7), AT.mode);
  blocks.write(octal(size, 11), AT.size);
  blocks.write(octal(0, 11), AT.time);
  blocks.write(linkTo ? "2" : "0", AT.type);
  blocks.write(linkTo ?? "", AT.link);
  blocks.write("ustar\u000000", AT.magic);
  // The checksum counts its own field as spaces.
  blocks.write(" ".repeat(8), AT.checksum);
  const checksum = blocks.reduce((sum, byte) => sum + byte, 0);
  blocks.write(`${octal(checksum, 6)}\0`, AT.checksum);
  blocks.write(content, BLOCK);
  return blocks;
}

export function tarGz(entries: TarEntry[]): Buffer {
  return gzipSync(Buffer.concat([...entries.map(blocksOf), Buffer.alloc(2 * BLOCK)]));
}
