// Bringing back the servers that a player renamed in a profile, at the launch that follows, against the same launch
// with nothing changed. The difference is the merge into the shared list; its budget grows with the list.
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { installGame } from "../tests/support/game";
import { Launcher } from "../tests/support/launcher";
import { serversDat, type Server } from "./outsized/server-lists";
import { launchAndStop } from "./games";
import { median, report } from "./measure";

const REQUEST = { version: "1.21.1", loader: "vanilla" };
const SIZES = [1_000, 10_000];
const BUDGET_MS_PER_SERVER = 0.01;
const ROUNDS = 7;

const launcher = await Launcher.open();
const profile = join(launcher.home.gameDir, "instances", REQUEST.version);

const servers = (count: number, name: string): Server[] =>
  Array.from({ length: count }, (_, index) => ({ ip: `server-${index}.example.org`, name: `${name} ${index}` }));

/** What a game that the launcher did not see end leaves: the list it was given, and the list as the player left it. */
function leaveGameBehind(count: number, renamed: boolean) {
  const given = serversDat(servers(count, "Server"));
  putFile(join(launcher.home.gameDir, "servers-shared.dat"), given);
  putFile(join(profile, ".servers-at-launch.dat"), given);
  putFile(join(profile, "servers.dat"), renamed ? serversDat(servers(count, "Renamed")) : given);
}

function launchMs(count: number, renamed: boolean): Promise<number> {
  leaveGameBehind(count, renamed);
  return launchAndStop(launcher, REQUEST);
}

try {
  await launcher.signInAsGuest();
  await installGame(launcher, REQUEST);
  for (const count of SIZES) {
    const merged: number[] = [];
    const unchanged: number[] = [];
    for (let round = 0; round < ROUNDS; round++) {
      unchanged.push(await launchMs(count, false));
      merged.push(await launchMs(count, true));
    }
    const mergeMs = Math.max(0, median(merged) - median(unchanged));
    const name = `Merging ${count.toLocaleString("en")} renamed servers at a launch`;
    report({ name, referenceName: "the budget", goal: 1 }, mergeMs, count * BUDGET_MS_PER_SERVER);
  }
} finally {
  await launcher.close();
}
