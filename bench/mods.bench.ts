// Listing a profile's mods, against running `unzip -p` on each jar's descriptor.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { modJar } from "../sandbox/make/mod-jar";
import { Launcher } from "../tests/support/launcher";
import { compare, timed } from "./measure";

const USUAL = 300;
const HUGE = 1000;
/** Most mods are small and a few are large; opening a jar costs by its number of entries. */
const CLASS_COUNTS = [15, 30, 40, 60, 80, 120, 160, 250, 400, 850];
const UNZIP_EACH = `for jar in fabric-*.jar; do unzip -p "$jar" fabric.mod.json; done
for jar in forge-*.jar; do unzip -p "$jar" META-INF/mods.toml; done`;

const launcher = await Launcher.open();
const profileOf = (count: number) => `mods-${count}`;
const modsDir = (count: number) => join(launcher.home.gameDir, "instances", profileOf(count), "mods");

function installMods() {
  for (let index = 0; index < HUGE; index++) {
    const loader = index % 3 ? "fabric" : "forge";
    const classes = CLASS_COUNTS[index % CLASS_COUNTS.length];
    const jar = modJar({ id: `mod${index}`, loader, classes, description: "Adds things. ".repeat(12) });
    for (const count of [USUAL, HUGE].filter((size) => index < size)) {
      putFile(join(modsDir(count), `${loader}-${index}.jar`), jar);
    }
  }
}

function timeListing(count: number): Promise<number> {
  return timed(async () => {
    const mods = await launcher.call<{ icon: string | null }[]>("mods_list", { version: profileOf(count) });
    if (mods.filter(({ icon }) => icon).length !== count) throw new Error("Some jars were not read.");
  });
}

try {
  installMods();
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
} finally {
  await launcher.close();
}
