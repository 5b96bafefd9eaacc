/**
 * A program for a private network whose name server is 127.0.0.1. It plays that name server and two Minecraft servers,
 * has the launcher ping the addresses in its arguments, and prints which server answered to which handshake.
 */
import { createSocket } from "node:dgram";
import { once } from "node:events";
import protocol from "minecraft-protocol";
import { Launcher } from "./launcher";

const [TYPE_A, TYPE_SRV] = [1, 33];
const HEADER_BYTES = 12;
const words = (...numbers: number[]) => Buffer.from(numbers.flatMap((number) => [number >> 8, number & 0xff]));
const nameBytes = (name: string) =>
  Buffer.concat(`${name}.`.split(".").map((label) => Buffer.from([label.length, ...Buffer.from(label)])));
const srv = (priority: number, port: number) => Buffer.concat([words(priority, 0, port), nameBytes("node.test")]);

function recordsFor(name: Buffer, type: number): Buffer[] {
  if (type === TYPE_A) return [Buffer.from([127, 0, 0, 1])];
  // Names are compared ignoring case, as name servers do.
  const asked = Buffer.from(name.toString("latin1").toLowerCase(), "latin1");
  return type === TYPE_SRV && asked.equals(nameBytes("_minecraft._tcp.moved.test")) ? [srv(20, 1), srv(10, 30000)] : [];
}

function replyTo(query: Buffer): Buffer {
  const nameEnd = query.indexOf(0, HEADER_BYTES) + 1;
  const [name, type] = [query.subarray(HEADER_BYTES, nameEnd), query.readUInt16BE(nameEnd)];
  const answers = recordsFor(name, type).map((data) => Buffer.concat([name, words(type, 1, 0, 60, data.length), data]));
  const header = words(query.readUInt16BE(0), 0x8180, 1, answers.length, 0, 0);
  return Buffer.concat([header, name, words(type, 1), ...answers]);
}

function startEchoingServer(port: number) {
  const beforePing = (_usual: unknown, client: object) => {
    const { serverHost, serverPort } = client as { serverHost: string; serverPort: number };
    return { description: `${port} as ${serverHost}:${serverPort}` };
  };
  return once(protocol.createServer({ port, version: "1.8.8", "online-mode": false, beforePing }), "listening");
}

const nameServer = createSocket("udp4").bind(53, "127.0.0.1");
await Promise.all([once(nameServer, "listening"), startEchoingServer(25565), startEchoingServer(30000)]);
const launcher = await Launcher.open();

nameServer.on("message", (query, from) => {
  // This name's SRV record never comes, so the launcher's clock is moved past its patience.
  if (query.includes(nameBytes("_tcp.silent.test"))) launcher.send({ advance: 1700 });
  else nameServer.send(replyTo(query), from.port, from.address);
});
for (const address of process.argv.slice(2)) {
  const status = await launcher.call<{ motd?: string; error?: string }>("ping_server", { address });
  console.log(status.motd ?? status.error);
}
await launcher.close();
process.exit(0);
