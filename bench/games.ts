// Starting a game and stopping it again, for benchmarks that measure what a launch does.
import type { GameExit } from "../tests/support/game";
import type { Launcher } from "../tests/support/launcher";
import { timed } from "./measure";

/** How many milliseconds `launch_game` took; the game is stopped and its end seen before this returns. */
export async function launchAndStop(launcher: Launcher, request: object): Promise<number> {
  let pid = 0;
  const elapsed = await timed(async () => ({ pid } = await launcher.call<{ pid: number }>("launch_game", request)));
  await launcher.call("kill_game", { pid });
  await launcher.waitForEvent<GameExit>("game:exit", (exit) => exit.pid === pid);
  return elapsed;
}
