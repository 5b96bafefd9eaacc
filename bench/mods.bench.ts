// Listing a profile's mods, against running `unzip -p` on each jar's descriptor, and asked again with the jars kept;
// and what the page pays to keep the list fresh: the size of the list's answer, and the fingerprint that it asks for
// every 1.2 s.
import { execFileSync } from "node:child_process";
import { readdirSync, statSync, utimesSync } from "node:fs";
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { modJar } from "../sandbox/make/mod-jar";
import { Launcher } from "../tests/support/launcher";
import { compare, timed } from "./measure";

const USUAL = 300;
const HUGE = 1000;
const TEN_TIMES = 3000;
/** What a mod may add to the list's answer, beside its texts: an icon costs a short address, not its picture. */
const BYTES_A_MOD = 600;
/** Of the 1.2 s between two asks, a tenth of a percent of a core, the call's own way there and back included. */
const SIGNATURE_BUDGET_MS = 1.2;
/** Most mods are small and a few are large; opening a jar costs by its number of entries. */
const CLASS_COUNTS = [15, 30, 40, 60, 80, 120, 160, 250, 400, 850];
const UNZIP_EACH = `for jar in fabric-*.jar; do unzip -p "$jar" fabric.mod.json; done
for jar in forge-*.jar; do unzip -p "$jar" META-INF/mods.toml; done`;

const launcher = await Launcher.open();
const profileOf = (count: number) => `mods-${count}`;
const modsDir = (count: number) => join(launcher.home.gameDir, "instances", profileOf(count), "mods");

function installMods() {
  for (let index = 0; index < TEN_TIMES; index++) {
    const loader = index % 3 ? "fabric" : "forge";
    const classes = CLASS_COUNTS[index % CLASS_COUNTS.length];
    const jar = modJar({ id: `mod${index}`, loader, classes, description: "Adds things. ".repeat(12) });
    for (const count of [USUAL, HUGE, TEN_TIMES].filter((size) => index < size)) {
      putFile(join(modsDir(count), `${loader}-${index}.jar`), jar);
    }
  }
}

/** Sets every jar's times to what they were, which the launcher takes as a change: the next listing opens them all. */
function touchJars(count: number) {
  for (const name of readdirSync(modsDir(count))) {
    const jar = join(modsDir(count), name);
    const { atime, mtime } = statSync(jar);
    utimesSync(jar, atime, mtime);
  }
}

/** Waits until the jars count as settled, so that a listing keeps what it read of them. */
const settle = () => new Promise((resolve) => setTimeout(resolve, 1100));

function timeListing(count: number): Promise<number> {
  touchJars(count);
  return timeListingKept(count);
}

function timeListingKept(count: number): Promise<number> {
  return timed(async () => {
    const mods = await launcher.call<{ icon: string | null }[]>("mods_list", { version: profileOf(count) });
    if (mods.filter(({ icon }) => icon).length !== count) throw new Error("Some jars were not read.");
  });
}

const answerBytes = async (count: number) =>
  Buffer.byteLength(JSON.stringify(await launcher.call("mods_list", { version: profileOf(count) })));

const timeSignature = (count: number) => timed(() => launcher.call("mods_signature", { version: profileOf(count) }));

async function answerSizes() {
  for (const count of [USUAL, TEN_TIMES]) {
    await compare({
      name: `The list's answer at ${count} mods`,
      ours: () => answerBytes(count),
      referenceName: `${BYTES_A_MOD} bytes a mod`,
      reference: async () => count * BYTES_A_MOD,
      goal: 1,
      unit: "bytes",
      rounds: 1,
    });
  }
}

async function signatureTimes() {
  for (const count of [USUAL, TEN_TIMES]) {
    await compare({
      name: `The folder's fingerprint at ${count} mods`,
      ours: () => timeSignature(count),
      referenceName: `a budget of ${SIGNATURE_BUDGET_MS} ms`,
      reference: async () => SIGNATURE_BUDGET_MS,
      goal: 1,
      rounds: 21,
    });
  }
}

try {
  installMods();
  await answerSizes();
  await signatureTimes();
  await compare({
    name: `Listing ${USUAL} mods`,
    ours: () => timeListing(USUAL),
    referenceName: "unzip -p on each descriptor",
    reference: () => timed(() => execFileSync("sh", ["-ec", UNZIP_EACH], { cwd: modsDir(USUAL) })),
    goal: 0.25,
  });
  await compare({
    name: `Listing ${HUGE} mods`,
    ours: () => timeListing(HUGE),
    referenceName: `linear growth from ${USUAL}`,
    reference: async () => ((await timeListing(USUAL)) * HUGE) / USUAL,
    goal: 1.25,
  });
  await compare({
    name: `Listing ${TEN_TIMES} mods again, kept`,
    ours: async () => {
      await settle();
      await timeListingKept(TEN_TIMES);
      return timeListingKept(TEN_TIMES);
    },
    referenceName: "reading them afresh",
    reference: () => timeListing(TEN_TIMES),
    goal: 0.25,
  });
} finally {
  await launcher.close();
}
