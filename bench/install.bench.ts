// Installs a release with as many assets as a real one, through the sandbox's HTTPS proxy, and then checks it again.
import { execFile } from "node:child_process";
import { randomBytes } from "node:crypto";
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import { putFile } from "../sandbox/desktop/home";
import { seededRandom, sha1 } from "../sandbox/make/digest";
import { mojang } from "../sandbox/public/mojang";
import { versionMetadata } from "../sandbox/public/mojang/metadata";
import { RESOURCES } from "../sandbox/public/mojang/store";
import { installVanilla } from "../tests/support/install";
import { Launcher } from "../tests/support/launcher";
import { compare, report, timed } from "./measure";

const VERSION = "1.21.11";
const ASSET_COUNT = 4000;
const MUSIC_COUNT = 80;
const MEMORY_BUDGET_MB = 100;

/** Like the real ones: mostly short sounds, with most of the 450 MB in a few pieces of music. */
function makeAssets(): Record<string, Buffer> {
  const random = seededRandom("assets");
  const sizeOf = (index: number) => (index % (ASSET_COUNT / MUSIC_COUNT) === 0 ? 4_150_000 : 30_000) * (0.5 + random());
  const assets = Array.from({ length: ASSET_COUNT }, (_, index) => randomBytes(Math.round(sizeOf(index))));
  return Object.fromEntries(assets.map((bytes, index) => [`sounds/${index}.ogg`, bytes]));
}

const launcher = await Launcher.open();
const { home, sandbox } = launcher;
const shell = (line: string) => promisify(execFile)("sh", ["-c", line], { cwd: home.root, env: launcher.rig.env });

function publish(assets: Record<string, Buffer>) {
  const store = sandbox.state(mojang);
  store.version(Object.assign(versionMetadata(store, VERSION), { assetIndex: store.assetIndex("big", assets) }));
  const locations = Object.values(assets).map((bytes) => sha1(bytes).replace(/^../, "$&/$&"));
  const transfers = locations.map((location) => `url = "${RESOURCES}/${location}"\noutput = "curl/${location}"\n`);
  putFile(home.path("curl.conf"), transfers.join(""));
}

async function timedFromNothing(folder: string, work: () => unknown): Promise<number> {
  rmSync(folder, { recursive: true, force: true });
  await shell("sync");
  return timed(work);
}

function peakMemoryMb(): number {
  return Number(/VmHWM:\s*(\d+)/.exec(readFileSync(`/proc/${launcher.pid}/status`, "utf8"))?.[1]) / 1024;
}

const CURL = "curl --silent --fail --parallel --parallel-max 12 --create-dirs --config curl.conf";
const SHA1SUM = "sha1sum curl/*/* > /dev/null";
const install = () => installVanilla(launcher, VERSION);

try {
  await install();
  publish(makeAssets());
  await compare({
    name: "Installing 4,000 assets",
    ours: () => timedFromNothing(join(home.gameDir, "assets"), install),
    referenceName: "curl, sha1sum and sync",
    reference: () => timedFromNothing(home.path("curl"), () => shell(`${CURL} && ${SHA1SUM} && sync`)),
    goal: 1,
    rounds: 3,
  });
  await compare({
    name: "Checking them again",
    ours: () => timed(install),
    referenceName: "sha1sum",
    reference: () => timed(() => shell(SHA1SUM)),
    goal: 0.5,
  });
  report({ name: "Peak memory", referenceName: "the budget", goal: 1, unit: "MB" }, peakMemoryMb(), MEMORY_BUDGET_MB);
} finally {
  await launcher.close();
}
