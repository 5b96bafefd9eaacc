import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import { redirect } from "../../sandbox/core";
import { modJar } from "../../sandbox/make/mod-jar";
import { unzip, zip, type ZipEntries } from "../../sandbox/make/zip";
import { MODRINTH_API } from "../../sandbox/public/modrinth";
import { CDN } from "../../sandbox/public/modrinth/builds";
import { sha1, sha512 } from "../../sandbox/make/digest";
import type { Build } from "../../sandbox/public/modrinth/builds";
import type { ModEntry, PackImportResult } from "../../web/src/bridge/types/mods";
import { putFile } from "../support";
import { startWithProfile } from "../support/mods";

const VERSION_FILES = `POST ${MODRINTH_API}/version_files`;
const INDEX = {
  formatVersion: 1,
  game: "minecraft",
  versionId: "1",
  name: "Cosy",
  dependencies: { minecraft: "1.20.1" },
};

const pack = (files: object[], entries: ZipEntries = {}) =>
  zip({ ...entries, "modrinth.index.json": { ...INDEX, files } });

function listed(build: Build, change: object = {}) {
  const path = `mods/${build.project.slug}.jar`;
  return { path, hashes: build.hashes(), downloads: [build.url], fileSize: build.bytes().length, ...change };
}

async function start(version?: string) {
  const profile = await startWithProfile(version);
  const { launcher } = profile;
  const packFile = launcher.home.path("packs/pack.mrpack");
  mkdirSync(dirname(packFile));
  return {
    ...profile,
    packFile,
    /** Answers the next dialog with the pack file, after writing `bytes` to it. */
    choose: (bytes?: Buffer) => launcher.answerDialog(bytes ? putFile(packFile, bytes) : packFile),
    installLoader: () =>
      putFile(join(launcher.home.gameDir, "versions/1.20.1/1.20.1-loader.json"), { id: "fabric-loader-0.16.9-1.20.1" }),
  };
}

test("an import installs what fits, replaces nothing and counts the rest", async () => {
  const { call, choose, put, read, files, build, launcher } = await start();
  launcher.answerDialog(null);
  expect(await call("import_mrpack")).toBeNull();

  put("config/mine.txt", "mine");
  put("mods/INKWELL.jar.disabled", "mine");
  const catnap = build("catnap");
  const skippedDownloads = [
    listed(catnap, { path: "../escape.jar" }),
    listed(catnap, { path: "mods/foreign.jar", downloads: ["https://evil.example/a.jar"] }),
    listed(build("brass-works")),
    listed(build("inkwell")),
  ];
  const uncounted = [
    listed(catnap, { path: "mods/CATNAP.jar" }),
    listed(catnap, { path: "mods/own.jar" }),
    listed(build("trellis"), { env: { client: "unsupported" } }),
  ];
  const downloads = [
    listed(catnap, { downloads: ["http://cdn.modrinth.com/a", catnap.url], env: null }),
    listed(build("meadowlight"), { path: "resourcepacks/meadow.zip" }),
    listed(build("ore-vision")),
  ];
  const skippedOverrides = {
    "overrides/config/mine.txt": "theirs",
    "overrides/config/../../escape.txt": "x",
    "overrides/mods/client.jar": modJar({ id: "Orvel" }),
    "overrides/resourcepacks/empty.zip": zip({ "pack.mcmeta": { pack: 1 } }),
  };
  const overrides = {
    "client-overrides/config/a.toml": "client",
    "overrides/config/": "",
    "overrides/config/a.toml": "common",
    "overrides/mods/own.jar": modJar({ id: "own" }),
    "server-overrides/config/b.toml": "server",
  };
  choose(pack([...downloads, ...skippedDownloads, ...uncounted], { ...overrides, ...skippedOverrides }));

  const counts = { files: 2, overrides: 2, skipped: 5 };
  const leftOut = ["escape.jar", "foreign.jar", "brass-works.jar"];
  expect(await call("import_mrpack")).toMatchObject({ name: "Cosy", ...counts, removed: ["Ore Vision"], leftOut });
  const mods = ["mods/INKWELL.jar.disabled", "mods/catnap.jar", "mods/own.jar"];
  expect(files()).toEqual(["config/a.toml", "config/mine.txt", ...mods, "resourcepacks/meadow.zip"]);
  expect([read("config/a.toml"), read("config/mine.txt")].map(String)).toEqual(["client", "mine"]);
});

test("a pack of the 1.12.2 Forge era brings its library named with '!', and names each index file it leaves out", async () => {
  const { call, choose, files, sandbox } = await start("1.12.2-forge");
  const library = modJar({ id: "mixinbooter", name: "MixinBooter", version: "10.6", loader: "old-forge" });
  const url = `${CDN}/data/G1ckZuWK/versions/Gx9uEgyn/!mixinbooter-10.6.jar`;
  sandbox.script(`GET ${url}`, { body: library });
  const digests = { sha1: sha1(library), sha512: sha512(library) };
  const listedFile = (path: string, downloads: string[]) => ({
    path,
    hashes: digests,
    downloads,
    fileSize: library.length,
    env: { client: "required", server: "required" },
  });
  const index = {
    formatVersion: 1,
    game: "minecraft",
    versionId: "1.4.2",
    name: "Golden Age Modpack",
    summary: "A pack of the 1.12.2 era.",
    files: [
      listedFile("mods/!mixinbooter-10.6.jar", [url]),
      listedFile("mods/jei_1.12.2-4.16.1.301.jar", [
        "https://edge.forgecdn.net/files/3043/174/jei_1.12.2-4.16.1.301.jar",
      ]),
      listedFile("mods/.hidden.jar", [url]),
    ],
    dependencies: { minecraft: "1.12.2", forge: "14.23.5.2859" },
  };
  choose(zip({ "modrinth.index.json": index, "overrides/config/forge.cfg": "# Configuration file\n" }));

  const result = await call<PackImportResult>("import_mrpack");
  expect(result).toMatchObject({ files: 1, overrides: 1, skipped: 0, removed: [] });
  expect(result.leftOut).toEqual(["jei_1.12.2-4.16.1.301.jar", ".hidden.jar"]);
  expect(result.mods.map((mod) => mod.file)).toEqual(["!mixinbooter-10.6.jar"]);
  expect(files()).toEqual(["config/forge.cfg", "mods/!mixinbooter-10.6.jar"]);
});

test("a link in a pack is skipped", async () => {
  const { call, choose, packFile, launcher } = await start();
  const source = dirname(putFile(launcher.home.path("source/modrinth.index.json"), { ...INDEX, files: [] }));
  mkdirSync(join(source, "overrides/config"), { recursive: true });
  symlinkSync("/etc/passwd", join(source, "overrides/config/link.txt"));
  execFileSync("zip", ["-qry", packFile, "."], { cwd: source });
  choose();
  expect(await call("import_mrpack")).toMatchObject({ overrides: 0, skipped: 1 });
});

/** A pack whose first entry claims to be shorter than it is. */
function packWithFalseSize(): Buffer {
  const bytes = pack([], { "overrides/config/bomb.txt": "x".repeat(100_000) });
  const [inLocalHeader, inDirectory] = [22, bytes.indexOf("PK\x01\x02") + 24];
  [inLocalHeader, inDirectory].forEach((offset) => bytes.writeUInt32LE(10, offset));
  return bytes;
}

test("a hostile or broken pack leaves the profile as it was", async () => {
  const { failure, choose, files, build, sandbox } = await start();
  const catnap = build("catnap");
  const { sha1 } = catnap.hashes();
  const size = catnap.bytes().length;
  sandbox.script("https://github.com/away", { handle: () => redirect("https://evil.example/a.jar") });
  sandbox.script("https://github.com/loop", { handle: () => redirect("https://github.com/loop") });
  const withFile = (change: object) =>
    pack([listed(build("inkwell")), listed(catnap, change)], { "overrides/config/a.txt": "a" });
  const crowd = Object.fromEntries(Array.from({ length: 2000 }, (_, index) => [`${index}`, ""]));
  const cases: [Buffer, string][] = [
    [Buffer.from("text"), "Invalid modpack archive."],
    [pack([], crowd), "The modpack contains too many entries."],
    [packWithFalseSize(), "An override failed size verification."],
    [withFile({ fileSize: 0 }), "missing its checksum or has an invalid size"],
    [withFile({ hashes: {} }), "missing its checksum or has an invalid size"],
    [withFile({ fileSize: size - 1 }), "A pack download exceeded its declared size."],
    [withFile({ fileSize: size + 1 }), "failed verification"],
    [withFile({ hashes: { sha1: "0".repeat(40) } }), "failed verification"],
    [withFile({ hashes: { sha1, sha512: "0".repeat(128) } }), "failed verification"],
    [withFile({ hashes: { sha1, sha512: "0" } }), "A pack file has an invalid SHA-512 checksum."],
    [withFile({ downloads: ["https://github.com/missing"] }), "HTTP 404"],
    [withFile({ downloads: ["https://github.com/away"] }), "Modpack download redirect rejected"],
    [withFile({ downloads: ["https://github.com/loop"] }), "Modpack download redirect rejected"],
    // The first is in place by the time that the second needs its name for a folder.
    [pack([], { "overrides/config/a.txt": "a", "overrides/config/a.txt/b.txt": "b" }), ""],
  ];
  for (const [bytes, sentence] of cases) {
    choose(bytes);
    expect(await failure("import_mrpack")).toContain(sentence);
    expect(files()).toEqual([]);
  }
  expect(sandbox.requests("https://evil.example/*")).toEqual([]);
  expect(sandbox.requests("https://github.com/loop")).toHaveLength(5);
});

test("an exported pack imports into an empty profile with the same mods", async () => {
  const { call, choose, put, build, installLoader, packFile, profileDir } = await start();
  installLoader();
  put("mods/catnap.jar", build("catnap").bytes());
  put("mods/own.jar", modJar({ id: "own" }));
  put("mods/!first.jar", modJar({ id: "first" }));
  const enabled = await call<ModEntry[]>("mods_list");
  put("mods/off.jar.disabled", modJar({ id: "off" }));
  choose(Buffer.from("an earlier export"));
  expect(await call("export_mrpack")).toBe(packFile);

  execFileSync("unzip", ["-tq", packFile]);
  const entries = unzip(readFileSync(packFile));
  expect(Object.keys(entries)).toEqual(["overrides/mods/!first.jar", "overrides/mods/own.jar", "modrinth.index.json"]);
  expect(JSON.parse(String(entries["modrinth.index.json"]))).toEqual({
    ...INDEX,
    versionId: "1.0.0",
    name: "Orvel 1.20.1",
    files: [listed(build("catnap"), { env: { client: "required", server: "optional" } })],
    dependencies: { minecraft: "1.20.1", "fabric-loader": "0.16.9" },
  });

  rmSync(profileDir, { recursive: true });
  choose();
  // An icon's address names its jar's time, which a new copy of the jar does not keep.
  const iconsShown = (mods: ModEntry[]) => mods.map((mod) => ({ ...mod, icon: Boolean(mod.icon) }));
  expect(iconsShown((await call<PackImportResult>("import_mrpack")).mods)).toEqual(iconsShown(enabled));
});

test("an export asks in batches, and holds every jar when Modrinth is down", async () => {
  const { call, choose, put, installLoader, packFile, sandbox } = await start();
  installLoader();
  for (let index = 0; index < 101; index++) put(`mods/${index}.jar`, `mod ${index}`);
  sandbox.script(VERSION_FILES, { status: 503 });
  choose();
  await call("export_mrpack");
  expect(sandbox.requests(VERSION_FILES).map((sent) => sent.json<{ hashes: [] }>().hashes.length)).toEqual([100, 1]);
  expect(Object.keys(unzip(readFileSync(packFile)))).toHaveLength(102);
});

test("a failed export leaves no file, and what needs no choice refuses before the dialog", async () => {
  const { call, failure, choose, put, installLoader, packFile, sandbox, launcher } = await start();
  const unasked = async () => {
    const asked = launcher.desktop("save_file").length;
    const sentence = await failure("export_mrpack");
    expect(launcher.desktop("save_file")).toHaveLength(asked);
    return sentence;
  };
  expect(await unasked()).toBe("Install this profile's mod loader before exporting a Modrinth pack.");
  installLoader();
  expect(await unasked()).toBe("Enable at least one mod to export a pack.");

  ["a", "b"].forEach((id) => put(`mods/${id}.jar`, modJar({ id })));
  put("mods/Sodium#fix.jar", modJar({ id: "sodium" }));
  expect(await unasked()).toBe(
    "A pack can't hold the name Sodium#fix.jar. Rename the mod or switch it off, then export again.",
  );
  await call("mods_toggle", { file: "Sodium#fix.jar", enabled: false });
  launcher.answerDialog(dirname(packFile));
  expect(await failure("export_mrpack")).toBe("Choose a regular file for the pack.");
  const replaceJar = () => void put("mods/a.jar", modJar({ id: "other" }));
  sandbox.script(VERSION_FILES, { handle: replaceJar });
  choose();
  expect(await failure("export_mrpack")).toBe("A mod changed during export. Try again.");

  await call("bisect_start");
  expect(await unasked()).toBe("Stop testing mods before exporting a modpack.");
  expect(readdirSync(dirname(packFile))).toEqual([]);
  choose();
  expect(await failure("import_mrpack")).toBe("Stop testing mods before importing a modpack.");
});

test("a resource pack is installed once, and only if it is one", async () => {
  const { call, failure, files, build, list, sandbox } = await start();
  const meadow = build("meadowlight");
  const offer = (from: Build, change: object) => ({
    ...from.version(),
    files: [{ ...from.version().files[0], ...change }],
  });
  list("escape", offer(meadow, { filename: "../a.zip" }));
  list("foreign", offer(meadow, { url: "https://evil.example/a.zip" }));
  list("none");
  for (const [project, sentence] of [
    ["a/b", "Choose a valid Modrinth resource pack."],
    ["none", "No resource pack build for this Minecraft version."],
    ["escape", "Invalid resource pack file name."],
    ["foreign", "This pack uses an unsupported download host."],
    ["golden-hour", "The download is missing a resource pack manifest."],
  ]) {
    expect(await failure("install_resource_pack", { project })).toBe(sentence);
  }

  sandbox.script("https://github.com/mirror", { handle: () => redirect(meadow.url) });
  const mirrored = offer(meadow, {
    url: "https://github.com/mirror",
    hashes: { sha1: meadow.hashes().sha1.toUpperCase() },
  });
  list("mirrored", { ...mirrored, files: [...offer(build("iris"), { primary: false }).files, ...mirrored.files] });
  expect(await call("install_resource_pack", { project: "mirrored" })).toBe(meadow.filename);
  expect(await failure("install_resource_pack", { project: "meadowlight" })).toContain("already exists");
  expect(files()).toEqual([`resourcepacks/${meadow.filename}`]);
});
