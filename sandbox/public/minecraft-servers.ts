/** Minecraft servers that answer the launcher's ping. A ping is no HTTP and passes no proxy, so they are on loopback. */
import { once } from "node:events";
import type { AddressInfo, Server } from "node:net";
import protocol from "minecraft-protocol";
import type { Sandbox } from "../core";
import { seededRandom } from "../make/digest";
import { Picture } from "../make/picture";
import { drawScenery } from "../make/scenery";
import type { ListedServer } from "../../web/src/service/areas/listedServer";
import { bootstrap } from "../maker/bootstrap";

const ICON_SIZE = 64;
const MAX_PLAYERS = 2000;

/** Starts a server that lasts as long as the sandbox, and answers its port. */
export async function startMinecraftServer(sandbox: Sandbox, status: object): Promise<number> {
  const server = protocol.createServer({
    host: "127.0.0.1",
    port: 0,
    version: "1.8.8",
    "online-mode": false,
    beforePing: () => status,
    // A ping ends with the peer hanging up, which is no fault worth printing.
    hideErrors: true,
  });
  await once(server, "listening");
  sandbox.onClose(() => server.close());
  const { socketServer } = server as unknown as { socketServer: Server };
  return (socketServer.address() as AddressInfo).port;
}

function iconOf(id: string): string {
  const scenery = drawScenery(id, undefined, 1);
  const [left, top] = [Math.floor((scenery.width - ICON_SIZE) / 2), Math.floor((scenery.height - ICON_SIZE) / 2)];
  const icon = new Picture(ICON_SIZE, ICON_SIZE, (x, y) => scenery.get(left + x, top + y));
  return `data:image/png;base64,${icon.png().toString("base64")}`;
}

function listedStatus({ id, name, description }: ListedServer) {
  return {
    version: { name: "1.8-1.21", protocol: 47 },
    players: { online: Math.floor(seededRandom(id)() * MAX_PLAYERS), max: MAX_PLAYERS },
    description: { text: `§6§l${name}\n`, extra: [{ text: description, color: "gray" }] },
    favicon: iconOf(id),
  };
}

/** Gives the servers that the maker's service lists addresses that answer. Call it before the pages load the list. */
export async function bringListedServersOnline(sandbox: Sandbox): Promise<void> {
  for (const server of sandbox.state(bootstrap).servers) {
    server.address = `localhost:${await startMinecraftServer(sandbox, listedStatus(server))}`;
  }
}
