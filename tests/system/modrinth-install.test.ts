import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { mods as modPolicy } from "../../sandbox/maker/mods";
import { modrinth, MODRINTH_API } from "../../sandbox/public/modrinth";
import { project } from "../../sandbox/public/modrinth/project";
import type { MissingInstallResult, ModInstallResult } from "../../web/src/bridge/types/mods";
import { startWithProfile } from "../support/mods";

test.each([
  ["1.21.11", ["Spyglass Zoom", "Knobs Config", "Fabric API"]],
  ["1.8.9", ["Spyglass Zoom", "Knobs Config", "Legacy Fabric API"]],
  ["1.20.1-forge", ["Spyglass Zoom", "Knobs Config"]],
  ["1.7.10-forge", ["Spyglass Zoom", "Knobs Config"]],
])("a mod comes with what it requires on %s", async (version, installed) => {
  const { call, files, launcher } = await startWithProfile(version);
  const result = await call<ModInstallResult>("mods_install", { project: "spyglass-zoom" });
  expect(result.installed).toEqual(installed);
  expect(files()).toEqual(result.files.map((file) => `mods/${file}`).toSorted());
  expect(result.mods.map((mod) => mod.project)).not.toContain(null);
  expect(launcher.events("installer:progress")[0]).toMatchObject({ stage: "Downloading mod" });
});

test("an update replaces the project's older files and disabled twin, and nothing outside the folder", async () => {
  const { call, put, files, build, sources } = await startWithProfile();
  const [iris, old, sodium] = [build("iris"), build("iris", { older: true }), build("sodium", { older: true })];
  for (const { filename, bytes } of [iris, old, sodium]) put(`mods/${filename}.disabled`, bytes());
  put("precious.jar", "mine");
  const oldSource = { project: iris.project.id, version: old.id };
  const sodiumSource = { project: sodium.project.id, version: sodium.id, icon: null };
  const recorded = { [old.filename]: oldSource, "../precious.jar": oldSource, [sodium.filename]: sodiumSource };
  put("mods/.orvel-mods.json", { sources: recorded });

  const result = await call("mods_install", { project: "iris", icon: "https://icon" });
  expect(result).toMatchObject({ installed: ["Iris"], files: [iris.filename, sodium.filename] });
  expect(files()).toEqual([`mods/${iris.filename}`, `mods/${sodium.filename}.disabled`, "precious.jar"]);
  expect(sources()).toEqual({
    [iris.filename]: { project: iris.project.id, version: iris.id, icon: "https://icon" },
    [sodium.filename]: sodiumSource,
  });
});

test("installing again mends the second jar of a mod that an install cut short left", async () => {
  const { call, put, files, build, sources } = await startWithProfile();
  const [current, old] = [build("catnap"), build("catnap", { older: true })];
  // The jar of a build between the two was moved in, and its source was never recorded.
  put(`mods/${old.filename}`, old.bytes());
  put("mods/catnap-between.jar", modJar({ id: "catnap" }));
  put("mods/catnap-first.jar.disabled", modJar({ id: "catnap" }));
  put("mods/.orvel-mods.json", { sources: { [old.filename]: { project: old.project.id, version: old.id } } });

  await call("mods_install", { project: "catnap" });
  expect(files()).toEqual([`mods/${current.filename}`, "mods/catnap-first.jar.disabled"]);
  expect(Object.keys(sources())).toEqual([current.filename]);
});

test("a refused download leaves the player's jar of the same name alone", async () => {
  const { failure, put, read, files, build, list, sandbox } = await startWithProfile();
  const good = build("catnap").version();
  put("mods/mine.jar", "mine");
  const offer = (change: object) => ({ ...good, files: [{ ...good.files[0], filename: "mine.jar", ...change }] });
  const fileOf = (slug: string, loader: string) => ({
    ...build(slug, { loader }).version().files[0],
    filename: "mine.jar",
  });
  sandbox.state(modPolicy).blocked = ["ORE-Vision"];
  const cases: [object[], string][] = [
    [[], "There's no build of this mod for 1.20.1."],
    [[{ ...good, files: [] }], "Modrinth didn't provide a downloadable mod file."],
    [[offer({ size: 0 })], "exceeds the 64 MB mod limit"],
    [[offer({ size: 2 ** 26 + 1 })], "exceeds the 64 MB mod limit"],
    [[offer({ filename: "../mine.jar" })], "That isn't one of your mods."],
    [[offer({ filename: "Sodium#fix.jar" })], "Modrinth's file Sodium#fix.jar can't be installed under its name"],
    [[offer({ hashes: { sha1: "g".repeat(40) } })], "valid SHA-1 checksum"],
    [[offer(fileOf("catnap", "forge"))], "Modrinth returned a mod for a different loader."],
    [[offer(fileOf("ore-vision", "fabric"))], "Ore Vision isn't allowed on Orvel."],
    [[good, { id: 1 }], "Modrinth returned invalid version data: "],
  ];
  for (const [index, [versions, sentence]] of cases.entries()) {
    list(`case${index}`, ...versions);
    expect(await failure("mods_install", { project: `case${index}` })).toContain(sentence);
  }
  expect(await failure("mods_install", { project: "a/b" })).toBe("That Modrinth project ID is invalid.");
  expect(await failure("mods_install", { project: "unknown" })).toBe("Modrinth answered HTTP 404.");
  expect(files()).toEqual(["mods/mine.jar"]);
  expect(read("mods/mine.jar").toString()).toBe("mine");
});

test("a mod published under a name with '!' is installed under that name", async () => {
  const { call, files, build, list } = await startWithProfile();
  const published = build("catnap").version();
  list("first-loaded", { ...published, files: [{ ...published.files[0], filename: "!catnap-1.0.jar" }] });
  const result = await call<ModInstallResult>("mods_install", { project: "first-loaded" });
  expect(result.files).toEqual(["!catnap-1.0.jar"]);
  expect(files()).toEqual(["mods/!catnap-1.0.jar"]);
});

test("a mod keeps its source when its dependency fails", async () => {
  const { failure, build, sources, sandbox } = await startWithProfile();
  sandbox.script(`${MODRINTH_API}/project/${build("sodium").project.id}/version`, { status: 429 });
  expect(await failure("mods_install", { project: "iris" })).toBe("Modrinth is busy, try again in a minute.");
  expect(Object.keys(sources())).toEqual([build("iris").filename]);
});

test("dependencies are visited depth first from the last, once each, and eight projects at most", async () => {
  const { call, sandbox } = await startWithProfile();
  const add = (slug: string, ...requires: string[]) =>
    sandbox.state(modrinth).projects.push(project({ slug, id: slug, requires }));
  add("root", "never", "c1", "loop");
  add("loop", "root");
  add("never");
  for (let link = 1; link <= 9; link++) add(`c${link}`, `c${link + 1}`);
  const { installed } = await call<ModInstallResult>("mods_install", { project: "root" });
  expect(installed).toEqual(["root", "loop", "c1", "c2", "c3", "c4", "c5", "c6"]);
});

test("optional and unbuilt dependencies are passed over, and one library fits any game version", async () => {
  const { call, build, list, sandbox } = await startWithProfile();
  const needs = (project_id: string | null, dependency_type = "required") => ({ project_id, dependency_type });
  const dependencies = [needs("sodium", "optional"), needs(null), needs("brass-works"), needs("Ha28R6CL")];
  list("catnap", { ...build("catnap").version(), dependencies });
  sandbox.script(`${MODRINTH_API}/project/Ha28R6CL/version`, {
    handle: ({ query }) => (query.has("game_versions") ? [] : [build("inkwell").version()]),
  });
  expect(await call("mods_install", { project: "catnap" })).toMatchObject({ installed: ["Catnap", "Inkwell"] });
});

test("missing mods are switched on or installed, six at most", async () => {
  const { call, put, files, build } = await startWithProfile();
  put("mods/off.jar.disabled", modJar({ id: "Off" }));
  put("mods/ore.jar.disabled", modJar({ id: "ore-vision" }));
  const ids = ["OFF", "off", "not valid", "", "ore-vision", "iris", "sodium", "meadowlight", "nowhere", "catnap"];
  expect(await call<MissingInstallResult>("mods_install_missing", { ids })).toMatchObject({
    installed: ["Off", "Iris", "Sodium", "Sodium"],
    missing: ["ore-vision", "meadowlight", "nowhere"],
  });
  const names = [build("iris").filename, "off.jar", "ore.jar.disabled", build("sodium").filename];
  expect(files()).toEqual(names.map((name) => `mods/${name}`));
});

test("a missing mod must have the wanted id and a free name, and waits for a diagnostic", async () => {
  const { call, failure, put, files, build, list } = await startWithProfile();
  list(build("catnap").project.id, build("inkwell").version());
  put(`mods/${build("trellis").filename.toUpperCase()}.disabled`, "mine");
  ["a", "b"].forEach((id) => put(`mods/${id}.jar`, modJar({ id })));
  const before = files();
  const ids = ["catnap", "trellis"];
  expect(await call("mods_install_missing", { ids })).toMatchObject({ installed: [], missing: ids });
  expect(files()).toEqual(before);

  await call("bisect_start");
  expect(await failure("mods_install_missing", { ids })).toContain("Stop the current mod diagnostic");
});
