/** Everything that the launcher does between Play and the game's process, against the least that Java can do. */
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { machineJava } from "../sandbox/make/java";
import { installGame, type GameExit } from "../tests/support/game";
import { Launcher } from "../tests/support/launcher";
import { compare, timed } from "./measure";

const REQUEST = { version: "1.21.11", loader: "orvel" };

const { executable } = machineJava();
const launcher = await Launcher.open();

async function launchAndStop(): Promise<number> {
  let pid = 0;
  const elapsed = await timed(async () => ({ pid } = await launcher.call<{ pid: number }>("launch_game", REQUEST)));
  await launcher.call("kill_game", { pid });
  await launcher.waitForEvent<GameExit>("game:exit", (exit) => exit.pid === pid);
  return elapsed;
}

try {
  await launcher.signInAsGuest();
  await installGame(launcher, REQUEST);
  await compare({
    name: "From launch_game to the started process",
    ours: launchAndStop,
    referenceName: "java -version",
    reference: () => timed(() => promisify(execFile)(executable, ["-version"])),
    goal: 1,
    rounds: 9,
  });
} finally {
  await launcher.close();
}
