import { once } from "node:events";
import { createServer, type Socket } from "node:net";
import { join } from "node:path";
import type { Sandbox } from "../core";
import type { Home } from "./home";

const HEADER_BYTES = 8;
const OPCODE = { handshake: 0, frame: 1 };

export type Activity = { details: string; state?: string } & Record<string, unknown>;

interface Payload {
  client_id?: string;
  cmd?: string;
  nonce?: string;
  args?: { pid: number; activity: Activity | null };
}

/** What the stand-in for Discord's desktop client has been told. */
export interface Discord {
  appId?: string;
  /** What the player's profile shows. As in the real client, it goes with the connection. */
  activity: Activity | null;
}

function writeFrame(socket: Socket, payload: object) {
  const body = Buffer.from(JSON.stringify(payload));
  const header = Buffer.alloc(HEADER_BYTES);
  header.writeUInt32LE(OPCODE.frame, 0);
  header.writeUInt32LE(body.length, 4);
  socket.write(Buffer.concat([header, body]));
}

function readFrames(socket: Socket, take: (opcode: number, payload: Payload) => void) {
  let pending = Buffer.alloc(0);
  socket.on("data", (bytes: Buffer) => {
    pending = Buffer.concat([pending, bytes]);
    while (pending.length >= HEADER_BYTES) {
      const end = HEADER_BYTES + pending.readUInt32LE(4);
      if (pending.length < end) return;
      take(pending.readUInt32LE(0), JSON.parse(pending.toString("utf8", HEADER_BYTES, end)) as Payload);
      pending = pending.subarray(end);
    }
  });
}

function serve(discord: Discord, socket: Socket) {
  socket.on("error", () => socket.destroy());
  socket.on("close", () => (discord.activity = null));
  readFrames(socket, (opcode, { client_id, cmd, nonce, args }) => {
    if (opcode === OPCODE.handshake) {
      discord.appId = client_id;
      return writeFrame(socket, { cmd: "DISPATCH", evt: "READY", data: { v: 1 }, nonce: null });
    }
    const isKnown = cmd === "SET_ACTIVITY" && args !== undefined;
    if (isKnown) discord.activity = args.activity;
    writeFrame(socket, { cmd, nonce, evt: isKnown ? null : "ERROR" });
  });
}

/** Listens on Discord's first socket in the home's runtime folder, until the sandbox closes. */
export async function startDiscord({ home, sandbox }: { home: Home; sandbox: Sandbox }): Promise<Discord> {
  const discord: Discord = { activity: null };
  const server = createServer((socket) => serve(discord, socket));
  await once(server.listen(join(home.env.XDG_RUNTIME_DIR, "discord-ipc-0")), "listening");
  sandbox.onClose(() => server.close());
  return discord;
}
