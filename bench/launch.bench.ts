/** Everything that the launcher does between Play and the game's process, against the least that Java can do. */
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { machineJava } from "../sandbox/make/java";
import { installGame } from "../tests/support/game";
import { Launcher } from "../tests/support/launcher";
import { launchAndStop } from "./games";
import { compare, timed } from "./measure";

const REQUEST = { version: "1.21.11", loader: "orvel" };

const { executable } = machineJava();
const launcher = await Launcher.open();

try {
  await launcher.signInAsGuest();
  await installGame(launcher, REQUEST);
  await compare({
    name: "From launch_game to the started process",
    ours: () => launchAndStop(launcher, REQUEST),
    referenceName: "java -version",
    reference: () => timed(() => promisify(execFile)(executable, ["-version"])),
    goal: 1,
    rounds: 9,
  });
} finally {
  await launcher.close();
}
