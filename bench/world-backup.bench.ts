// Backing up a large world, against `zip -6 -r`.
import { execFileSync } from "node:child_process";
import { rmSync } from "node:fs";
import { join } from "node:path";
import { putFiles, regionFile, worldFiles } from "../sandbox/make/content";
import { Launcher } from "../tests/support/launcher";
import { compare, report, timed } from "./measure";
import { peakMemoryMb } from "./memory";

const MB = 1_000_000;
const WORLD_MB = 500;
const MEMORY_BUDGET_MB = 100;
const CHUNKS_PER_REGION = 1024;

const launcher = await Launcher.open();
const profile = join(launcher.home.gameDir, "instances", "1.20.4");

function putWorld() {
  const files = worldFiles("Big");
  // Entries are compressed one by one, so equal regions are no easier than different ones.
  const region = regionFile("Big", CHUNKS_PER_REGION);
  for (let index = 0; index * region.length < WORLD_MB * MB; index++) files[`region/r.${index}.1.mca`] = region;
  putFiles(join(profile, "saves", "Big"), files);
}

async function timeWriting(output: string, write: () => unknown): Promise<number> {
  const time = await timed(write);
  rmSync(join(profile, output), { recursive: true });
  return time;
}

try {
  putWorld();
  await compare({
    name: `Backing up a ${WORLD_MB} MB world`,
    ours: () => timeWriting("backups", () => launcher.call("worlds_backup", { version: "1.20.4", folder: "Big" })),
    referenceName: "zip -6 -r",
    reference: () =>
      timeWriting("Big.zip", () => execFileSync("zip", ["-6", "-qr", "Big.zip", "saves"], { cwd: profile })),
    goal: 1,
    rounds: 3,
  });
  report(
    { name: "Peak memory meanwhile", referenceName: "the budget", goal: 1, unit: "MB" },
    peakMemoryMb(launcher.pid ?? 0),
    MEMORY_BUDGET_MB,
  );
} finally {
  await launcher.close();
}
