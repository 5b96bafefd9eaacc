import { once } from "node:events";
import { realpathSync } from "node:fs";
import { createServer, type AddressInfo, type Socket } from "node:net";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { runProgram } from "../../sandbox/desktop/programs";
import { outsizedPng } from "../../sandbox/make/outsized-png";
import { bootstrap } from "../../sandbox/maker";
import { bringListedServersOnline, startMinecraftServer } from "../../sandbox/public/minecraft-servers";
import { putFile, startLauncher, type Launcher } from "../support";

const ping = (launcher: Launcher, address?: string) => launcher.call("ping_server", { address });
const bytes = (hex: string) => Buffer.from(hex.replaceAll(" ", ""), "hex");
const EMPTY_STATUS = "04 00 02 7b7d";
const NOTHING_KNOWN = { online: true, motd: "", favicon: null, players: null, max: null, version: null };

/** A server that does `answer` once it has been asked. Answers its address. */
async function rawServer(answer: (socket: Socket) => void): Promise<string> {
  const server = createServer((socket) => socket.on("error", () => {}).once("data", () => answer(socket)));
  await once(server.listen(0, "127.0.0.1"), "listening");
  onTestFinished(() => void server.close());
  return `127.0.0.1:${(server.address() as AddressInfo).port}`;
}

test("a real server is read", async () => {
  const launcher = await startLauncher();
  await bringListedServersOnline(launcher.sandbox);
  const pinewood = launcher.sandbox.state(bootstrap).servers.find(({ id }) => id === "pinewood");
  expect(await ping(launcher, ` ${pinewood?.address.toUpperCase()} `)).toMatchObject({
    online: true,
    motd: `${pinewood?.name}\n${pinewood?.description}`,
    favicon: expect.stringMatching(/^asset:\/\/localhost\/checked\/[0-9a-f]{64}$/),
    players: expect.any(Number),
    max: 2000,
    version: "1.8-1.21",
  });
});

test("what a status gets wrong is left empty", async () => {
  const launcher = await startLauncher();
  const nested = (depth: number): object => (depth ? { extra: nested(depth - 1) } : { text: "too deep" });
  const outsized = `data:image/png;base64,${outsizedPng(20_000, 20_000).toString("base64")}`;
  for (const favicon of ["data:image/svg+xml;base64,AAAA", outsized]) {
    const port = await startMinecraftServer(launcher.sandbox, {
      description: [" §aCa", 7, { text: "fé§é ", extra: [nested(24)] }, "§"],
      favicon,
      players: { online: -1, max: 3.5 },
      version: { name: 47 },
    });
    expect(await ping(launcher, `localhost:${port}`)).toMatchObject({ ...NOTHING_KNOWN, motd: "Café" });
  }
});

test("the latency is given only for the right pong", async () => {
  const launcher = await startLauncher();
  const answering = (pong: string) => rawServer((socket) => socket.end(bytes(EMPTY_STATUS + pong)));
  const measured = { ...NOTHING_KNOWN, ping: expect.any(Number) };
  expect(await ping(launcher, await answering("09 01 0000000000000001"))).toEqual(measured);
  expect(await ping(launcher, await answering("09 01 0000000000000002"))).toEqual(NOTHING_KNOWN);
  expect(await ping(launcher, await answering(""))).toEqual(NOTHING_KNOWN);
});

test("a lying, oversized or absent server is offline", async () => {
  const launcher = await startLauncher();
  const cases = [
    ["00", "Invalid Minecraft packet length."],
    ["818008", "Invalid Minecraft packet length."],
    ["8180808010", "Invalid Minecraft packet length."],
    ["04 01 02 7b7d", "Unexpected Minecraft status packet."],
    ["04 00 01 7b7d", "Invalid Minecraft status payload."],
    ["02 00 80", "unexpected end of file"],
    ["7f 00", expect.any(String)],
    ["03 00 01 7b", expect.any(String)],
  ] as [string, unknown][];
  for (const [answer, error] of cases) {
    const address = await rawServer((socket) => socket.end(bytes(answer)));
    expect(await ping(launcher, address), answer).toEqual({ online: false, error });
  }
  expect(await ping(launcher, "127.0.0.1:1")).toEqual({ online: false, error: "Connection refused" });
  expect(await ping(launcher, "a b")).toEqual({ online: false, error: "Invalid Minecraft server address." });
});

test("an SRV record moves the connection, and the handshake names the host in lower case", async () => {
  const { sandbox } = await startLauncher();
  const resolvConf = putFile(join(sandbox.folder, "resolv.conf"), "nameserver 127.0.0.1\n");
  const privateNetwork = [
    ...["bwrap", "--dev-bind", "/", "/", "--bind", resolvConf, realpathSync("/etc/resolv.conf"), "--die-with-parent"],
    ...["--unshare-user", "--unshare-net", "--cap-add", "CAP_NET_BIND_SERVICE"],
  ];
  const answers = {
    "Moved.test": "30000 as moved.test:25565",
    "moved.test:25566": "Connection refused",
    "plain.test": "25565 as plain.test:25565",
    "silent.test": "25565 as silent.test:25565",
  };
  const program = [process.execPath, "--import", "tsx", "tests/support/ping-by-name.ts", ...Object.keys(answers)];
  const output = await runProgram([...privateNetwork, ...program], process.env);
  expect(output.trim().split("\n")).toEqual(Object.values(answers));
});
