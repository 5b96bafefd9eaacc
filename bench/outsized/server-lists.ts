/** Lists of servers in the game's file format, from an ordinary one to one that only fills memory. */
import nbt from "prismarine-nbt";

export interface Server {
  ip: string;
  name: string;
}

export function serversDat(servers: Server[]): Buffer {
  const entries = servers.map(({ ip, name }) => ({ ip: nbt.string(ip), name: nbt.string(name) }));
  const list: nbt.List<nbt.TagType.Compound> = {
    type: nbt.TagType.List,
    value: { type: nbt.TagType.Compound, value: entries },
  };
  return nbt.writeUncompressed({ type: nbt.TagType.Compound, name: "", value: { servers: list } });
}

/** A list of `bytes` that holds nothing but empty entries, a byte each. */
export function emptyEntries(bytes: number): Buffer {
  const head = Buffer.from("0a0000" + "09" + "0007" + Buffer.from("servers").toString("hex") + "0a", "hex");
  const count = bytes - head.length - 4 - 1;
  const length = Buffer.alloc(4);
  length.writeUInt32BE(count);
  return Buffer.concat([head, length, Buffer.alloc(count), Buffer.alloc(1)]);
}
