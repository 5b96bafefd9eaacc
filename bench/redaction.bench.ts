/** Redacting the worst line that a log can hold, against an ordinary log of the same size. */
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { Launcher } from "../tests/support/launcher";
import { compare, timed } from "./measure";

const LOG_BYTES = 500_000;
const ORDINARY_LINE = `[12:00:00] [Render thread/INFO]: ${"Loaded minecraft:textures/atlas/blocks.png ".repeat(6)}\n`;

const launcher = await Launcher.open();

function tailOf(version: string, filling: string) {
  putFile(join(launcher.home.gameDir, "instances", version, "logs/latest.log"), "".padEnd(LOG_BYTES, filling));
  return () => timed(() => launcher.call("tail_log", { version, lines: 2000 }));
}

try {
  await compare({
    name: "One line of 500,000 letters",
    ours: tailOf("one-word", "a"),
    referenceName: "an ordinary log of that size",
    reference: tailOf("ordinary", ORDINARY_LINE),
    goal: 2,
  });
} finally {
  await launcher.close();
}
