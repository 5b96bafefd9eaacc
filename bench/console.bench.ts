/** Reading the tail of a game's XML console, whole events and one that never ends, against a plain log of that size. */
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { Launcher } from "../tests/support/launcher";
import { compare, timed } from "./measure";

const LOG_BYTES = 500_000;
const MESSAGE = "Loaded minecraft:textures/atlas/blocks.png ".repeat(6);
const PLAIN_LINE = `[12:00:00] [Render thread/INFO]: ${MESSAGE}\n`;
const EVENT = `<log4j:Event logger="ave" timestamp="1737232803576" level="INFO" thread="Render thread">
  <log4j:Message><![CDATA[${MESSAGE}]]></log4j:Message>
</log4j:Event>
`;
const ENDLESS = `<log4j:Event logger="ave" timestamp="1737232803576" level="INFO" thread="Render thread">
  <log4j:Message><![CDATA[${`${MESSAGE}\n`.repeat(LOG_BYTES / MESSAGE.length)}`;

const launcher = await Launcher.open();

function tailOf(version: string, console: string) {
  putFile(join(launcher.home.gameDir, "instances", version, "logs/tauri-stdout.log"), console.slice(0, LOG_BYTES));
  return () => timed(() => launcher.call("tail_log", { version, lines: 2000 }));
}

try {
  const plain = tailOf("plain", PLAIN_LINE.repeat(LOG_BYTES / PLAIN_LINE.length + 1));
  await compare({
    name: "The tail of a 500 KB XML console",
    ours: tailOf("events", EVENT.repeat(LOG_BYTES / EVENT.length + 1)),
    referenceName: "a plain log of that size",
    reference: plain,
    goal: 2,
  });
  await compare({
    name: "A 500 KB event that never ends",
    ours: tailOf("endless", ENDLESS),
    referenceName: "the same",
    reference: plain,
    goal: 2,
  });
} finally {
  await launcher.close();
}
