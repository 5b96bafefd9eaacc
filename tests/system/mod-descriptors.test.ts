import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { dirname } from "node:path";
import { expect, test } from "vitest";
import { sha1 } from "../../sandbox/make/digest";
import { modJar, type ModJar } from "../../sandbox/make/mod-jar";
import { machineJava } from "../../sandbox/make/java";
import { jar, zip, zipInOrder } from "../../sandbox/make/zip";
import { mods as modPolicy } from "../../sandbox/maker/mods";
import { CDN } from "../../sandbox/public/modrinth/builds";
import type { ModAddResult, ModEntry, PackImportResult } from "../../web/src/bridge/types/mods";
import { putFile, type Launcher } from "../support";
import { startWithProfile } from "../support/mods";

const DESCRIPTION = "Warm light.\n\tWorks on servers too.";
// Fabric's loader takes raw line breaks and tabs inside strings, and published mods rely on it.
const loose = (mod: ModJar) => modJar({ description: DESCRIPTION, ...mod, rawControls: true });

const dropped = (name: string, bytes: Buffer) => ({ name, size: bytes.length, dataBase64: bytes.toString("base64") });

async function start() {
  const profile = await startWithProfile();
  profile.sandbox.state(modPolicy).blocked = ["Ore-Vision"];
  return {
    ...profile,
    drop: (files: Record<string, Buffer>) =>
      profile.call<ModAddResult>("mods_add_files", {
        files: Object.entries(files).map(([name, bytes]) => dropped(name, bytes)),
      }),
    /** Makes Modrinth offer these bytes as the project's one build. */
    offer: (project: string, filename: string, bytes: Buffer) => {
      const url = `${CDN}/data/${project}/versions/1/${filename}`;
      profile.sandbox.script(url, { body: bytes });
      const file = { url, filename, primary: true, size: bytes.length, hashes: { sha1: sha1(bytes) } };
      profile.list(project, { ...profile.build("catnap").version(), project_id: project, files: [file] });
    },
    importPack: (entries: Record<string, Buffer>) => {
      offerPack(entries);
      return profile.call<PackImportResult>("import_mrpack");
    },
    importPackFailure: (entries: Record<string, Buffer>) => {
      offerPack(entries);
      return profile.failure("import_mrpack");
    },
  };

  /** Makes the file dialog answer with a pack of these entries beside its index. */
  function offerPack(entries: Record<string, Buffer>) {
    const index = { formatVersion: 1, game: "minecraft", versionId: "1", name: "Cosy", files: [] };
    const packFile = profile.launcher.home.path("packs/pack.mrpack");
    mkdirSync(dirname(packFile), { recursive: true });
    putFile(packFile, zip({ ...entries, "modrinth.index.json": { ...index, dependencies: { minecraft: "1.20.1" } } }));
    profile.launcher.answerDialog(packFile);
  }
}

test("a jar whose descriptor has raw line breaks is listed, dropped, installed and imported as its mod", async () => {
  const { put, drop, offer, importPack, call, profileDir } = await start();
  const lamps = loose({ id: "lamps", name: "Lamps", version: "2.1" });
  put("mods/lamps.jar", lamps);
  execFileSync("unzip", ["-tq", `${profileDir}/mods/lamps.jar`]);

  expect(await drop({ "dropped.jar": loose({ id: "dropped" }) })).toMatchObject({ added: ["dropped.jar"] });
  offer("loose-modrinth", "modrinth.jar", loose({ id: "modrinth", name: "From Modrinth" }));
  expect(await call("mods_install", { project: "loose-modrinth" })).toMatchObject({ installed: ["From Modrinth"] });
  const pack = await importPack({ "overrides/mods/packed.jar": loose({ id: "packed" }) });
  expect(pack).toMatchObject({ overrides: 1, skipped: 0, removed: [] });

  const mods = await call<ModEntry[]>("mods_list");
  expect(mods.map(({ file, id }) => [file, id]).toSorted()).toEqual([
    ["dropped.jar", "dropped"],
    ["lamps.jar", "lamps"],
    ["modrinth.jar", "modrinth"],
    ["packed.jar", "packed"],
  ]);
  expect(mods.find(({ id }) => id === "lamps")).toMatchObject({
    name: "Lamps",
    version: "2.1",
    description: DESCRIPTION,
  });
});

test("a blocked mod, or one that does not say which it is, is kept out on every path", async () => {
  const { drop, offer, importPack, failure, files } = await start();
  const blocked = { strict: modJar({ id: "ore-vision", name: "Ore Vision" }), loose: loose({ id: "ORE-VISION" }) };

  expect(await drop({ "strict.jar": blocked.strict, "loose.jar": blocked.loose })).toMatchObject({
    added: [],
    rejected: ["strict.jar", "loose.jar"],
    blocked: ["strict.jar", "loose.jar"],
  });
  for (const [name, bytes] of Object.entries(blocked)) {
    offer(name, `${name}.jar`, bytes);
    expect(await failure("mods_install", { project: name })).toMatch(
      /^(Ore Vision|ORE-VISION) isn't allowed on Orvel\.$/,
    );
  }
  offer("nameless", "nameless.jar", jar({ "org/example/Main.class": "cafebabe" }));
  expect(await failure("mods_install", { project: "nameless" })).toBe(
    "Orvel can't tell which mod nameless.jar is, so it wasn't installed.",
  );
  const entries = { strict: blocked.strict, loose: blocked.loose, nameless: jar({}) };
  const pack = await importPack(
    Object.fromEntries(Object.entries(entries).map(([name, bytes]) => [`overrides/mods/${name}.jar`, bytes])),
  );
  expect(pack).toMatchObject({ overrides: 0, skipped: 1, removed: ["Ore Vision", "ORE-VISION"] });
  expect(files()).toEqual([]);
});

/** Jars that carry the blocked mod other than as their own id, each as a loader reads it. */
function hidingJars() {
  const fabric = (descriptor: object, more = {}) =>
    jar({ "fabric.mod.json": { schemaVersion: 1, ...descriptor }, ...more });
  const ore = modJar({ id: "ore-vision" });
  return {
    "nested.jar": fabric({ id: "bundle", jars: [{ file: "META-INF/jars/ore.jar" }] }, { "META-INF/jars/ore.jar": ore }),
    "provides.jar": fabric({ id: "glasses", provides: ["ore-vision"] }),
    "second.jar": jar({ "META-INF/mods.toml": '[[mods]]\nmodId = "tools"\n[[mods]]\nmodId = "Ore-Vision"' }),
    "jarjar.jar": jar({
      "META-INF/mods.toml": '[[mods]]\nmodId = "kit"',
      "META-INF/jarjar/metadata.json": { jars: [{ path: "META-INF/jarjar/ore.jar" }] },
      "META-INF/jarjar/ore.jar": modJar({ id: "ore-vision", loader: "forge" }),
    }),
  };
}

/** The descriptor that Java's own zip reader, as the loaders use it, finds in the jar. */
function descriptorSeenByJava(launcher: Launcher, bytes: Buffer) {
  const folder = launcher.home.path("doubled");
  const jarFile = putFile(`${folder}/twice.jar`, bytes);
  const source = putFile(
    `${folder}/Main.java`,
    `public class Main {
      public static void main(String[] arguments) throws Exception {
        try (var jar = new java.util.zip.ZipFile(arguments[0])) {
          System.out.print(new String(jar.getInputStream(jar.getEntry("fabric.mod.json")).readAllBytes()));
        }
      }
    }`,
  );
  return spawnSync(machineJava().executable, [source, jarFile], { encoding: "utf8", timeout: 60_000 }).stdout;
}

test("a blocked mod inside a jar, or a jar with two entries of one name, is kept out on every path", async () => {
  const { launcher, drop, offer, importPack, importPackFailure, failure, files } = await start();
  const hiding = hidingJars();
  const lamps = { schemaVersion: 1, id: "lamps" };
  const twice = zipInOrder([
    ["fabric.mod.json", lamps],
    ["fabric.mod.json", { ...lamps, id: "ore-vision" }],
  ]);
  expect(JSON.parse(descriptorSeenByJava(launcher, twice))).toMatchObject({ id: "ore-vision" });

  const names = Object.keys(hiding);
  expect(await drop({ ...hiding, "twice.jar": twice })).toMatchObject({
    added: [],
    rejected: [...names, "twice.jar"],
    blocked: names,
    doubtful: ["twice.jar"],
  });
  offer("bundle", "nested.jar", hiding["nested.jar"]);
  expect(await failure("mods_install", { project: "bundle" })).toBe(
    "bundle carries ore-vision, which isn't allowed on Orvel.",
  );
  offer("twice", "twice.jar", twice);
  expect(await failure("mods_install", { project: "twice" })).toBe(
    "twice.jar holds two entries named fabric.mod.json, so it wasn't installed.",
  );

  const packed = Object.fromEntries(Object.entries(hiding).map(([name, bytes]) => [`overrides/mods/${name}`, bytes]));
  const pack = await importPack(packed);
  expect([pack.overrides, pack.removed.toSorted()]).toEqual([0, ["bundle", "glasses", "kit", "tools"]]);
  expect(await importPackFailure({ ...packed, "overrides/mods/twice.jar": twice })).toBe(
    "twice.jar holds two entries named fabric.mod.json, so the modpack wasn't imported.",
  );
  expect(files()).toEqual([]);
});

test("a drop asks for the policy only once it has a mod to check, and fails without it", async () => {
  const { drop, failure, sandbox, files } = await start();
  sandbox.script("GET /api/v1/mods/policy", { status: 503, body: {} });
  expect(await drop({ "notes.jar": zip({ "notes.txt": "not a mod" }) })).toMatchObject({ rejected: ["notes.jar"] });
  expect(sandbox.requests("GET /api/v1/mods/policy")).toHaveLength(0);

  const sent = [dropped("lamps.jar", loose({ id: "lamps" }))];
  expect(await failure("mods_add_files", { files: sent })).toBe("Could not verify the Orvel mod policy (HTTP 503).");
  expect(files()).toEqual([]);
});

const READ_AS_JAVA = readFileSync(new URL("java/ReadAsJava.java", import.meta.url), "utf8");
const LISTED = "META-INF/jars/ore.jar";

/** What Java's own readers find in the jar, or in the jar nested in it under `listed`. */
function readAsJava(launcher: Launcher, bytes: Buffer, listed?: string) {
  const folder = launcher.home.path("read-as-java");
  const jarFile = putFile(`${folder}/mod.jar`, bytes);
  const source = putFile(`${folder}/Main.java`, READ_AS_JAVA);
  const command = [source, jarFile, ...(listed ? [listed] : [])];
  const run = spawnSync(machineJava().executable, command, { encoding: "utf8", timeout: 60_000 });
  return run.stdout + run.stderr;
}

/** Jars in which Java finds another archive or entry than a reader that takes the archive's end, and names, as they
 * stand; each with what this machine's Java makes of it and what the launcher says. */
function misreadJars() {
  const lamps = modJar({ id: "lamps" });
  const ore = modJar({ id: "ore-vision" });
  const bundle = (stored: string) =>
    zipInOrder([
      ["fabric.mod.json", { schemaVersion: 1, id: "bundle", jars: [{ file: LISTED }] }],
      [stored, ore],
    ]);
  const respelt = (stored: string) => `holds ${stored}, which Java reads as ${LISTED}`;
  const readsOre = /zip file (system )?reads .*"ore-vision"/s;
  return [
    {
      name: "joined.jar",
      bytes: Buffer.concat([lamps, ore]),
      java: readsOre,
      doubt: "holds more than one zip archive",
    },
    {
      name: "trailing.jar",
      bytes: Buffer.concat([lamps, Buffer.from("\n")]),
      java: /zip file reads .*"lamps"/s,
      doubt: "has bytes after the end of its zip archive",
    },
    { name: "slash.jar", bytes: bundle(`${LISTED}/`), listed: LISTED, java: readsOre, doubt: respelt(`${LISTED}/`) },
    {
      name: "doubled-slash.jar",
      bytes: bundle("META-INF//jars/ore.jar"),
      listed: LISTED,
      java: /zip file system reads .*"ore-vision"/s,
      doubt: respelt("META-INF//jars/ore.jar"),
    },
    {
      name: "rooted.jar",
      bytes: bundle(`/${LISTED}`),
      listed: LISTED,
      java: /zip file system reads .*"ore-vision"/s,
      doubt: respelt(`/${LISTED}`),
    },
    // This JVM's zip file system will not open it; others resolve the name.
    {
      name: "dot.jar",
      bytes: bundle(`./${LISTED}`),
      listed: LISTED,
      java: /zip file system refuses the jar: .*'\.' or '\.\.' element/,
      doubt: respelt(`./${LISTED}`),
    },
  ];
}

test("a jar that Java reads as another archive, or whose nested jar Java finds under another name, is kept out on every path", async () => {
  const { launcher, drop, offer, importPackFailure, failure, files } = await start();
  const jars = misreadJars();
  for (const { name, bytes, listed, java } of jars) expect(readAsJava(launcher, bytes, listed), name).toMatch(java);

  expect(await drop(Object.fromEntries(jars.map(({ name, bytes }) => [name, bytes])))).toMatchObject({
    added: [],
    doubtful: jars.map(({ name }) => name),
  });
  for (const { name, bytes, doubt } of jars) {
    const project = name.replace(".jar", "");
    offer(project, name, bytes);
    expect(await failure("mods_install", { project })).toBe(`${name} ${doubt}, so it wasn't installed.`);
    expect(await importPackFailure({ [`overrides/mods/${name}`]: bytes })).toBe(
      `${name} ${doubt}, so the modpack wasn't imported.`,
    );
  }
  expect(files()).toEqual([]);
});
