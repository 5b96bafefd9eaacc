import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import type { Sandbox } from "../../sandbox";
import { zip, type ZipEntries } from "../../sandbox/make/zip";
import { buildOf, MODRINTH_API } from "../../sandbox/public/modrinth";
import { putFile, startLauncher } from "./index";

/** A launcher, with short ways to one profile's files and to the sandbox's Modrinth. */
export async function startWithProfile(version = "1.20.1") {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  const profileDir = join(launcher.home.gameDir, "instances", version);
  const put = (path: string, content: Parameters<typeof putFile>[1]) => putFile(join(profileDir, path), content);
  const read = (path: string) => readFileSync(join(profileDir, path));
  return {
    launcher,
    sandbox,
    profileDir,
    put,
    read,
    call: <Reply>(command: string, args: object = {}) => launcher.call<Reply>(command, { version, ...args }),
    failure: (command: string, args: object = {}) => launcher.failure(command, { version, ...args }),
    build: (slug: string, options?: Parameters<typeof buildOf>[2]) => buildOf(sandbox, slug, options),
    /** Makes Modrinth list these versions of a project. */
    list: (project: string, ...body: object[]) =>
      sandbox.script(`${MODRINTH_API}/project/${project}/version`, { body }),
    sources: () => (JSON.parse(read("mods/.orvel-mods.json").toString()) as { sources: object }).sources,
    /** Every file but the mods file, and any temporary folder that was left. */
    files: () =>
      readdirSync(profileDir, { recursive: true, withFileTypes: true })
        .filter((entry) => (entry.isDirectory() ? entry.name.startsWith(".") : entry.name !== ".orvel-mods.json"))
        .map((entry) => relative(profileDir, join(entry.parentPath, entry.name)))
        .toSorted(),
  };
}

/** A Modrinth pack for 1.20.1 that lists the current builds of these projects, with `entries` beside its index. */
export function modpack(sandbox: Sandbox, slugs: string[], entries: ZipEntries = {}): Buffer {
  const files = slugs.map((slug) => {
    const mod = buildOf(sandbox, slug);
    return { path: `mods/${slug}.jar`, hashes: mod.hashes(), downloads: [mod.url], fileSize: mod.bytes().length };
  });
  const index = { formatVersion: 1, game: "minecraft", versionId: "1", name: "Cosy", files };
  return zip({ "modrinth.index.json": { ...index, dependencies: { minecraft: "1.20.1" } }, ...entries });
}
